// The product's boot screen. Texts, colours and the image are chosen in C++;
// this file only arranges them.
import QtQuick
import QtQuick.Templates as T

Rectangle {
    id: root

    property color textColor
    property color accentColor
    property url image
    property string imageLabel
    property bool failed: false
    property string failureText
    property bool rightToLeft: false
    property string supportAddress
    property string diagnosticCode
    property string closeLabel
    signal closeClicked()

    Column {
        anchors.centerIn: parent
        width: Math.min(root.width - 48, 440)
        spacing: 16

        AnimatedImage {
            objectName: "busy"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 120
            source: root.image
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            Accessible.role: Accessible.Graphic
            Accessible.name: root.imageLabel
        }
        Text {
            objectName: "failure"
            visible: root.failed
            width: parent.width
            // A leading direction mark makes the paragraph's direction explicit.
            text: (root.rightToLeft ? "\u200F" : "\u200E") + root.failureText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: root.textColor
            font.family: "Roboto"
            font.pixelSize: 16
            lineHeight: 1.25
        }
        TextEdit {
            objectName: "support"
            visible: root.failed
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.supportAddress
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            color: root.accentColor
            font.family: "Roboto"
            font.pixelSize: 14
        }
        TextEdit {
            objectName: "code"
            visible: root.failed
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.diagnosticCode
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            color: root.textColor
            opacity: 0.8
            font.family: "Roboto"
            font.pixelSize: 13
        }
        T.Button {
            id: close
            objectName: "close"
            visible: root.failed
            anchors.horizontalCenter: parent.horizontalCenter
            implicitWidth: Math.max(64, label.implicitWidth + 24)
            implicitHeight: 40
            onClicked: root.closeClicked()
            contentItem: Text {
                id: label
                text: root.closeLabel
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: root.accentColor
                font.family: "Roboto"
                font.pixelSize: 14
                font.weight: Font.Medium
            }
            background: Rectangle {
                radius: height / 2
                color: root.accentColor
                opacity: close.pressed ? 0.12 : close.hovered || close.visualFocus ? 0.08 : 0
            }
        }
    }
}
