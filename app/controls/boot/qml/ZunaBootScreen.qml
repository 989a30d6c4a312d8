// The framework's default boot screen. Every text and colour is set from
// C++; this file only arranges them.
import QtQuick
import QtQuick.Shapes
import QtQuick.Templates as T

Rectangle {
    id: root

    property color spinnerColor
    property color textColor
    property int spinnerSize: 0
    property string loadingText
    property bool failed: false
    property string title
    property string message
    property color errorFill
    property color onErrorFill
    property string fontFamily
    property real bodySize: 12
    property real titleSize: 14
    property int titleWeight: Font.Medium
    property string copyLabel
    property string notice
    property bool noticeShown: false
    property color noticeFill
    property color onNoticeFill
    signal copyClicked()

    Column {
        objectName: "loading"
        anchors.centerIn: parent
        visible: !root.failed
        spacing: 10  // between the indicator and the text; a lone item has none

        Item {
            objectName: "spinner"
            visible: root.spinnerSize > 0
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.spinnerSize
            height: root.spinnerSize
            Shape {
                anchors.fill: parent
                layer.enabled: true
                layer.samples: 4
                ShapePath {
                    strokeColor: root.spinnerColor
                    strokeWidth: 3
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    PathAngleArc {
                        centerX: root.spinnerSize / 2
                        centerY: root.spinnerSize / 2
                        radiusX: root.spinnerSize / 2 - 1.5
                        radiusY: root.spinnerSize / 2 - 1.5
                        startAngle: 0
                        sweepAngle: 270
                    }
                }
                RotationAnimator on rotation {
                    from: 0
                    to: 360
                    duration: 1000
                    loops: Animation.Infinite
                    running: root.visible && !root.failed && root.spinnerSize > 0
                }
            }
        }
        Text {
            objectName: "loadingText"
            visible: root.loadingText.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.loadingText
            textFormat: Text.PlainText
            color: root.textColor
            font.family: root.fontFamily
            font.pixelSize: root.bodySize
        }
    }

    Rectangle {
        id: card
        objectName: "error"
        visible: root.failed
        anchors.centerIn: parent
        width: Math.min(600, root.width - 32)
        height: Math.min(header.height + 8 + messageText.implicitHeight + 32, root.height - 32)
        radius: 12
        color: root.errorFill

        Item {
            id: header
            x: 16
            y: 16
            width: card.width - 32
            height: Math.max(titleRow.height, copyButton.height)
            Row {
                id: titleRow
                spacing: 8
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    text: "\ue000"  // error
                    font.family: "MaterialIcons"
                    font.pixelSize: 24
                    color: root.onErrorFill
                }
                Text {
                    objectName: "title"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.title
                    textFormat: Text.PlainText
                    color: root.onErrorFill
                    font.family: root.fontFamily
                    font.pixelSize: root.titleSize
                    font.weight: root.titleWeight
                }
            }
            T.Button {
                id: copyButton
                objectName: "copy"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: leftPadding + copyIcon.implicitWidth + 8 + copyLabel.implicitWidth + rightPadding
                implicitHeight: 40
                leftPadding: 12
                rightPadding: 16
                onClicked: root.copyClicked()
                contentItem: Row {
                    spacing: 8
                    Text {
                        id: copyIcon
                        text: "\ue14d"  // content_copy
                        font.family: "MaterialIcons"
                        font.pixelSize: 18
                        color: root.onErrorFill
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        id: copyLabel
                        text: root.copyLabel
                        textFormat: Text.PlainText
                        color: root.onErrorFill
                        font.family: root.fontFamily
                        font.pixelSize: 14
                        font.weight: Font.Medium
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                background: Rectangle {
                    radius: height / 2
                    color: root.onErrorFill
                    opacity: copyButton.pressed ? 0.12 : copyButton.hovered ? 0.08 : 0
                }
            }
        }
        Flickable {
            x: 16
            y: header.y + header.height + 8
            width: card.width - 32
            height: card.height - y - 16
            contentHeight: messageText.height
            clip: true
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            TextEdit {
                id: messageText
                objectName: "message"
                width: parent.width
                text: root.message
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                color: root.onErrorFill
                font.family: root.fontFamily
                font.pixelSize: root.bodySize
            }
        }
    }

    Rectangle {
        objectName: "notice"
        visible: root.noticeShown
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: noticeText.implicitWidth + 32
        height: 48
        radius: 4
        color: root.noticeFill
        Text {
            id: noticeText
            anchors.centerIn: parent
            text: root.notice
            textFormat: Text.PlainText
            color: root.onNoticeFill
            font.family: root.fontFamily
            font.pixelSize: 14
        }
    }
}
