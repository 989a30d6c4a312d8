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

// A ring 2 wide in a circle of the item's size; the dot is half as wide.
void RadioItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const double d = std::min(width(), height());
    const QPointF centre(width() / 2, height() / 2);
    const double ring = d / 10;
    painter->setPen(QPen(toQColor(look_.color), ring));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(centre, d / 2 - ring / 2, d / 2 - ring / 2);
    if (!look_.selected) return;
    painter->setPen(Qt::NoPen);
    painter->setBrush(toQColor(look_.color));
    painter->drawEllipse(centre, d / 4, d / 4);
}

}  // namespace zuna
