/*
 * Shows its content turned by quarter turns about a dedicated item. apply() normalises the turn
 * count and sets the rotation. layout() lays the content out in the turned space, with width and
 * height swapped for odd turns. It then shifts the turned item so the turned bounds start at the
 * origin, and reports the size as it appears on screen.
 */
#include "rotated_box_control.h"

#include <QQuickItem>

#include "layout/box_constraints.h"

namespace zuna {
namespace {

// Swaps the width and height bounds, for content turned on its side.
BoxConstraints flipped(const BoxConstraints& c) {
    return BoxConstraints{c.minHeight, c.maxHeight, c.minWidth, c.maxWidth};
}

IntrinsicKind flipped(IntrinsicKind kind) {
    switch (kind) {
        case IntrinsicKind::MinWidth:
            return IntrinsicKind::MinHeight;
        case IntrinsicKind::MaxWidth:
            return IntrinsicKind::MaxHeight;
        case IntrinsicKind::MinHeight:
            return IntrinsicKind::MinWidth;
        case IntrinsicKind::MaxHeight:
            return IntrinsicKind::MaxWidth;
    }
    // Any other kind is passed through unchanged.
    return kind;
}

}  // namespace

RotatedBoxControl::RotatedBoxControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), turned_(new QQuickItem(root_.get())) {
    // Turning about the top-left corner makes the shift needed after turning depend only on width
    // and height.
    turned_->setTransformOrigin(QQuickItem::TopLeft);
}

RotatedBoxControl::~RotatedBoxControl() = default;

void RotatedBoxControl::apply() {
    // Example: -1 gives ((-1 % 4) + 4) % 4 = 3 and 5 gives 1, so any integer maps to 0..3.
    quarterTurns_ = int(((props().quarterTurns % 4) + 4) % 4);
    turned_->setRotation(90.0 * quarterTurns_);
    updateContent(turned_);
}

Size RotatedBoxControl::layout(const BoxConstraints& constraints) {
    LayoutBox* child = content();
    // Without content the box takes the smallest size the constraints allow.
    if (!child) return smallest(constraints);
    const Size inner = child->layout(sideways() ? flipped(constraints) : constraints);
    child->setOffset(Offset{0, 0});
    turned_->setSize(QSizeF(inner.width, inner.height));
    // Turning about the top left corner moves the box out of place; this
    // puts its turned bounds back at the origin.
    const double w = inner.width, h = inner.height;
    QPointF shift;
    // Example: content 100×40 turned once clockwise covers x from -40 to 0, so a shift of (40, 0)
    // = (h, 0) puts it back at the origin.
    switch (quarterTurns_) {
        case 1:
            shift = QPointF(h, 0);
            break;
        case 2:
            shift = QPointF(w, h);
            break;
        case 3:
            shift = QPointF(0, w);
            break;
        default:
            break;
    }
    turned_->setPosition(shift);
    return sideways() ? Size{h, w} : inner;
}

double RotatedBoxControl::intrinsic(IntrinsicKind kind, double extent) {
    // A sideways child answers width questions with its height, and the reverse.
    return SingleChildControl::intrinsic(sideways() ? flipped(kind) : kind, extent);
}

}  // namespace zuna
