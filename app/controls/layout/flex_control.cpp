/*
 * Shows a flex layout inside a scroll container. apply updates the content, then the scroll, then
 * the children. layout runs the content's own layout inside the scroll's layout.
 */
#include "flex_control.h"

#include <QQuickItem>


namespace zuna {

// content_ is handed children_, which the header declares before it, so children_ exists when
// content_ is built.
FlexControl::FlexControl(ControlPtr control, const BuildContext& context, Axis axis)
    : DeclaredElement(std::move(control), context),
      axis_(axis),
      scroll_(this->control(), ScrollableControl::Mode::WrapContent),
      content_(axis, children_) {}

FlexControl::~FlexControl() = default;

QQuickItem* FlexControl::item() const {
    return scroll_.item();
}

void FlexControl::apply() {
    // The content goes first because the scroll axis below comes from content_.wraps() after this
    // update.
    content_.update(props(), control()->id(), context().rtl);
    scroll_.update(context(), ScrollableControl::settingsOf(props()), scrollAxisOf(axis_, content_.wraps()));
    children_.reconcile(props().controls, context(), scroll_.contentItem(), host());
}

Size FlexControl::layout(const BoxConstraints& constraints) {
    return scroll_.layout([this](const BoxConstraints& c) { return content_.layout(c); },
                          constraints);
}

}  // namespace zuna
