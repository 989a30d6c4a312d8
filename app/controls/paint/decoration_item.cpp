#include "decoration_item.h"

#include <QPainter>

#include "box_painter.h"

namespace zuna {

DecorationItem::DecorationItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void DecorationItem::setDecoration(const std::optional<BoxDecoration>& decoration) {
    if (decoration == decoration_) return;
    decoration_ = decoration;
    overhang_ = decoration_ ? decorationOverhang(*decoration_) : 0;
    setVisible(decoration_.has_value());
    place();
    update();
}

void DecorationItem::setBox(const QRectF& box) {
    if (box == box_) return;
    box_ = box;
    place();
    update();
}

void DecorationItem::place() {
    setPosition(box_.topLeft() - QPointF(overhang_, overhang_));
    setSize(box_.size() + QSizeF(2 * overhang_, 2 * overhang_));
}

void DecorationItem::paint(QPainter* painter) {
    if (!decoration_ || box_.isEmpty()) return;
    paintBoxDecoration(*painter, QRectF(QPointF(overhang_, overhang_), box_.size()), *decoration_);
}

}  // namespace zuna
