#pragma once

#include <memory>

#include "controls/core/child_hosts.h"
#include "controls/core/element.h"
#include "controls/scrolling/scrollable_control.h"
#include "flex_content.h"

namespace zuna {

// Row and Column: children in a line with alignment and spacing, flexible
// children sharing the space left, or flowing into runs; scrollable when
// "scroll" or "auto_scroll" asks for it.
class FlexControl final : public Element {
public:
    FlexControl(ControlPtr control, const BuildContext& context, Axis axis);
    ~FlexControl() override;

    QQuickItem* item() const override;
    void update() override;
    Size layout(const BoxConstraints& constraints) override;
    double minIntrinsicWidth(double height) override { return content_.minIntrinsicWidth(height); }
    double maxIntrinsicWidth(double height) override { return content_.maxIntrinsicWidth(height); }
    double minIntrinsicHeight(double width) override { return content_.minIntrinsicHeight(width); }
    double maxIntrinsicHeight(double width) override { return content_.maxIntrinsicHeight(width); }
    std::optional<double> baseline() const override { return content_.baseline(); }

private:
    Axis axis_;
    ScrollableControl scroll_;
    ChildHosts children_;
    FlexContent content_;
};

}  // namespace zuna
