/*
 * Paints the radio with QPainter. setLook repaints only on a changed look, and paint draws a
 * rimmed disc plus a dot while selected.
 */
#include "radio_item.h"

#include <QPainter>
#include <algorithm>

#include "controls/paint/qt_types.h"

namespace zuna {

RadioItem::RadioItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void RadioItem::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void RadioItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const double d = std::min(width(), height());
    const QPointF centre(width() / 2, height() / 2);
    // ringWidth is clamped to 0 through 0.5 of the diameter, so a 20 item with 0.1 gets a ring of
    // 2.
    const double ring = d * std::clamp(look_.ringWidth, 0.0, 0.5);
    painter->setPen(ring > 0 && look_.ring.a > 0 ? QPen(toQColor(look_.ring), ring) : QPen(Qt::NoPen));
    painter->setBrush(look_.fill.a > 0 ? QBrush(toQColor(look_.fill)) : QBrush(Qt::NoBrush));
    // The radius is inset by half the pen so the stroke stays inside the item: 10 - 1 = 9.
    painter->drawEllipse(centre, d / 2 - ring / 2, d / 2 - ring / 2);
    if (!look_.selected) return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(toQColor(look_.dot));
    painter->drawEllipse(centre, d * look_.dotRadius, d * look_.dotRadius);
}

}  // namespace zuna
