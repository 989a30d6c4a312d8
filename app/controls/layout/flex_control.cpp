#include "flex_control.h"

#include <QQuickItem>

#include "utils/debug_log.h"

namespace zuna {

FlexControl::FlexControl(ControlPtr control, const BuildContext& context, Axis axis)
    : Element(std::move(control), context),
      axis_(axis),
      root_(std::make_unique<QQuickItem>()),
      content_(axis, children_) {}

FlexControl::~FlexControl() = default;

QQuickItem* FlexControl::item() const {
    return root_.get();
}

void FlexControl::update() {
    const Control& c = *control();
    debugLog(std::string(axis_ == Axis::Horizontal ? "Row" : "Column") + " build: " + std::to_string(c.id()));
    content_.update(c, context().rtl);
    children_.reconcile(c.children("controls"), context(), root_.get(), host());
}

Size FlexControl::layout(const BoxConstraints& constraints) {
    return content_.layout(constraints);
}

}  // namespace zuna
