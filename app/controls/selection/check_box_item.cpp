#include "check_box_item.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "controls/paint/qt_types.h"

namespace zuna {

CheckBoxItem::CheckBoxItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void CheckBoxItem::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void CheckBoxItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, width(), height());
    const double corner = std::min({look_.shape.radius.topLeft.x, width() / 2, height() / 2});
    const bool round = look_.shape.kind == OutlinedBorder::Kind::Circle ||
                       look_.shape.kind == OutlinedBorder::Kind::Stadium;
    const double radius = round ? std::min(width(), height()) / 2 : std::max(0.0, corner);
    if (look_.fill.a > 0) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(toQColor(look_.fill));
        painter->drawRoundedRect(box, radius, radius);
    }
    if (look_.side.style != BorderStyle::None && look_.side.width > 0) {
        const double w = std::min(look_.side.width, std::min(width(), height()) / 2);
        painter->setPen(QPen(toQColor(look_.side.color), w));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(box.adjusted(w / 2, w / 2, -w / 2, -w / 2), std::max(0.0, radius - w / 2),
                                 std::max(0.0, radius - w / 2));
    }
    if (look_.mark == Mark::None) return;
    // The mark's strokes, in a box of 18 scaled to the item.
    const double s = std::min(width(), height()) / 18.0;
    QPen pen(toQColor(look_.markColor), 2 * s, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    if (look_.mark == Mark::Dash) {
        painter->drawLine(QPointF(4.5 * s, 9 * s), QPointF(13.5 * s, 9 * s));
        return;
    }
    QPainterPath check;
    check.moveTo(3.8 * s, 9.2 * s);
    check.lineTo(7.2 * s, 12.6 * s);
    check.lineTo(14.2 * s, 5.6 * s);
    painter->drawPath(check);
}

}  // namespace zuna
