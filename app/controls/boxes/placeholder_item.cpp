/*
 * Paints a rectangle outline and its two diagonals in one colour and stroke width. setStroke()
 * only schedules a repaint when either value changes.
 */
#include "placeholder_item.h"

#include <QPainter>
#include <QPen>

namespace zuna {

PlaceholderItem::PlaceholderItem(QQuickItem* parent) : BoundedPaintedItem(parent) {
    setAntialiasing(true);
}

void PlaceholderItem::setStroke(const QColor& color, double width) {
    if (color == color_ && width == width_) return;
    color_ = color;
    width_ = width;
    update();
}

void PlaceholderItem::paint(QPainter* painter) {
    // A zero or negative stroke paints nothing at all.
    if (width_ <= 0) return;
    // The lines lie wholly inside the box.
    const double half = width_ / 2;
    // Example: stroke 2 on a 100×50 item draws the rect from (1, 1) to (99, 49), so the full
    // stroke stays inside the item.
    const QRectF box = QRectF(0, 0, width(), height()).adjusted(half, half, -half, -half);
    painter->setPen(QPen(color_, width_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box);
    painter->drawLine(box.topLeft(), box.bottomRight());
    painter->drawLine(box.topRight(), box.bottomLeft());
}

}  // namespace zuna
