#pragma once

#include <memory>

#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"
#include "controls/layout/layout_props.h"
#include "controls/scrolling/scrollable_control.h"
#include "flex_content.h"

namespace zuna {

// Row and Column: children in a line with alignment and spacing, flexible
// children sharing the space left, or flowing into runs; scrollable when
// "scroll" or "auto_scroll" asks for it.
class FlexControl final : public DeclaredElement<FlexProps> {
public:
    FlexControl(ControlPtr control, const BuildContext& context, Axis axis);
    ~FlexControl() override;

    QQuickItem* item() const override;
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;
    std::optional<double> baseline() const override { return content_.baseline(); }

protected:
    double intrinsic(IntrinsicKind kind, double extent) override { return intrinsicOf(content_, kind, extent); }

private:
    Axis axis_;
    ScrollableControl scroll_;
    ChildHosts children_;
    FlexContent content_;
};

}  // namespace zuna
