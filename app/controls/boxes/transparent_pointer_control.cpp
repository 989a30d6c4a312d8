/*
 * Wraps its content so that the content and whatever lies below it both get mouse input. The
 * content goes under its own item, and a pass-through overlay above it shares each press with that
 * item's subtree and with the window below. layout() sizes both to the content.
 */
#include "transparent_pointer_control.h"

#include "layout/box_constraints.h"
#include "pass_through_item.h"

namespace zuna {

TransparentPointerControl::TransparentPointerControl(ControlPtr control,
                                                     const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      contentItem_(new QQuickItem(root_.get())),
      passThrough_(new PassThroughItem(contentItem_, root_.get())) {
    // Above the content so presses reach the overlay before the content itself.
    passThrough_->setZ(1);
}

TransparentPointerControl::~TransparentPointerControl() = default;

void TransparentPointerControl::apply() {
    // The content goes under contentItem_, which is the subtree the overlay forwards into.
    updateContent(contentItem_);
}

Size TransparentPointerControl::layout(const BoxConstraints& constraints) {
    const Size size = layoutContentAsIs(constraints);
    // The overlay must cover exactly the content's area to catch every press that lands on it.
    contentItem_->setSize(QSizeF(size.width, size.height));
    passThrough_->setSize(QSizeF(size.width, size.height));
    return size;
}

}  // namespace zuna
