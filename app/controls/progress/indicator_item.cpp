/*
 * Keeps a painter function and a frame ticker. Each ticker frame calls update, and paint passes
 * the item's bounds and the ticker's elapsed milliseconds to the painter.
 */
#include "indicator_item.h"

namespace zuna {

IndicatorItem::IndicatorItem(QQuickItem* parent)
    : BoundedPaintedItem(parent), ticker_(*this, [this] { update(); }) {
    setAntialiasing(true);
}

void IndicatorItem::setPainter(Painter painter) {
    painter_ = std::move(painter);
    update();
}

void IndicatorItem::setMoving(bool moving) {
    ticker_.setWanted(moving);
    update();
}

void IndicatorItem::paint(QPainter* painter) {
    if (painter_) painter_(*painter, QRectF(0, 0, width(), height()), ticker_.elapsed());
}

}  // namespace zuna
