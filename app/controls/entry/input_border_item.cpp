#include "input_border_item.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "controls/paint/qt_types.h"

namespace zuna {
namespace {

double clampRadius(const Radius& r, const QRectF& box) {
    return std::clamp(std::max(r.x, r.y), 0.0, std::min(box.width(), box.height()) / 2);
}

// The rounded box's outline from the gap's end round to its start (closed
// when there is no gap), so the label's gap stays open.
QPainterPath outline(const QRectF& b, const BorderRadius& radius, double gapStart, double gapEnd) {
    const double tl = clampRadius(radius.topLeft, b), tr = clampRadius(radius.topRight, b);
    const double br = clampRadius(radius.bottomRight, b), bl = clampRadius(radius.bottomLeft, b);
    const bool gap = gapEnd > gapStart;
    QPainterPath path;
    path.moveTo(gap ? std::clamp(b.left() + gapEnd, b.left() + tl, b.right() - tr) : b.left() + tl, b.top());
    path.lineTo(b.right() - tr, b.top());
    path.arcTo(QRectF(b.right() - 2 * tr, b.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(b.right(), b.bottom() - br);
    path.arcTo(QRectF(b.right() - 2 * br, b.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(b.left() + bl, b.bottom());
    path.arcTo(QRectF(b.left(), b.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(b.left(), b.top() + tl);
    path.arcTo(QRectF(b.left(), b.top(), 2 * tl, 2 * tl), 180, -90);
    if (gap) path.lineTo(std::clamp(b.left() + gapStart, b.left() + tl, b.right() - tr), b.top());
    else path.closeSubpath();
    return path;
}

QPainterPath filledBox(const QRectF& b, const BorderRadius& radius) {
    return outline(b, radius, 0, 0);
}

}  // namespace

InputBorderItem::InputBorderItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void InputBorderItem::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void InputBorderItem::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box(0, 0, width(), height());
    // An underlined box rounds its top corners only.
    BorderRadius radius = look_.radius;
    if (look_.kind == FormFieldBorder::Underline) radius.bottomLeft = radius.bottomRight = Radius{};
    if (look_.fill.a > 0) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(toQColor(look_.fill));
        painter->drawPath(filledBox(box, radius));
    }
    const BorderSide& side = look_.side;
    if (look_.kind == FormFieldBorder::None || side.style == BorderStyle::None || side.width <= 0) return;
    const double w = std::min(side.width, std::min(width(), height()) / 2);
    painter->setPen(QPen(toQColor(side.color), w, Qt::SolidLine, Qt::FlatCap));
    painter->setBrush(Qt::NoBrush);
    if (look_.kind == FormFieldBorder::Underline) {
        painter->drawLine(QPointF(0, height() - w / 2), QPointF(width(), height() - w / 2));
        return;
    }
    const QRectF inside = box.adjusted(w / 2, w / 2, -w / 2, -w / 2);
    painter->drawPath(outline(inside, radius, look_.gapStart, look_.gapEnd));
}

}  // namespace zuna
