/*
 * Holds at most one child control, the "content", under a root item it owns, and gives subclasses
 * shared steps for it. Subclasses call updateContent() from apply() to reconcile the child, then
 * content() in layout. They must set contentOffset_ wherever they place the child so baseline()
 * matches.
 */
#include "single_child_control.h"

#include <QQuickItem>

#include "controls/core/control_host.h"
#include "layout/box_constraints.h"

namespace zuna {

SingleChildControl::SingleChildControl(ControlPtr control, const BuildContext& context)
    : Element(std::move(control), context), root_(std::make_unique<QQuickItem>()) {}

SingleChildControl::~SingleChildControl() = default;

void SingleChildControl::updateContent(QQuickItem* parent) {
    // The child is looked up as "content" on each call; parent defaults to the root.
    content_.reconcile(control()->child("content"), context(), parent ? parent : root_.get(),
                       host());
}

LayoutBox* SingleChildControl::content() const {
    return content_.get();
}

Size SingleChildControl::layoutContentAsIs(const BoxConstraints& constraints) {
    LayoutBox* child = content();
    // Without a child the box takes the smallest size the constraints allow.
    const Size size = child ? child->layout(constraints) : smallest(constraints);
    if (child) child->setOffset(Offset{0, 0});
    // Reset so a baseline from an earlier padded layout does not leak into this one.
    contentOffset_ = Offset{0, 0};
    root_->setSize(QSizeF(size.width, size.height));
    return size;
}

double SingleChildControl::intrinsic(IntrinsicKind kind, double extent) {
    LayoutBox* child = content();
    // Zero for every kind when there is no child.
    return child ? intrinsicOf(*child, kind, extent) : 0;
}

std::optional<double> SingleChildControl::baseline() const {
    LayoutBox* child = content();
    if (!child) return std::nullopt;
    auto b = child->baseline();
    // The child's baseline is measured from its own top, so the offset turns it into this box's
    // coordinates.
    if (b) *b += contentOffset_.y;
    return b;
}

}  // namespace zuna
