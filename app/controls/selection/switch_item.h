#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QVariantAnimation>

#include "utils/parsers/color.h"
#include "utils/parsers/icons.h"

namespace zuna {

// A switch's track and thumb. The thumb slides between its two ends
// (150 ms) when the switch changes; its size and colours are the look's.
class SwitchItem final : public QQuickPaintedItem {
    Q_OBJECT
public:
    struct Look {
        Color track;
        Color trackOutline;
        double trackOutlineWidth = 2;
        Color thumb;
        Color thumbShadow;  // transparent: a flat thumb
        double thumbDiameter = 16;
        Color onMark;   // a bar on the track's empty side while on; transparent: none
        Color offMark;  // a ring on the track's empty side while off
        std::optional<IconGlyph> thumbIcon;  // a glyph on the thumb
        Color thumbIconColor;
        friend bool operator==(const Look&, const Look&) = default;
    };

    explicit SwitchItem(QQuickItem* parent = nullptr);
    void setLook(const Look& look);
    // A picture filling the thumb; a null image draws none.
    void setThumbImage(const QImage& image);
    // On or off; the first value is shown at once, later ones slide there.
    void setOn(bool on);
    void paint(QPainter* painter) override;

private:
    void paintMarks(QPainter* painter);

    Look look_;
    QImage thumbImage_;
    bool on_ = false;
    bool shown_ = false;
    double position_ = 0;  // 0 off, 1 on
    QVariantAnimation slide_;
};

}  // namespace zuna
