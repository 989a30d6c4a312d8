#pragma once

#include <memory>

#include "controls/core/child_hosts.h"
#include "controls/core/element.h"
#include "layout/flex_layout.h"

namespace zuna {

// Row and Column: children in a line with alignment and spacing, flexible
// children sharing the space left.
class FlexControl final : public Element {
public:
    FlexControl(ControlPtr control, const BuildContext& context, Axis axis);
    ~FlexControl() override;

    QQuickItem* item() const override;
    void update() override;
    Size layout(const BoxConstraints& constraints) override;
    double minIntrinsicWidth(double height) override;
    double maxIntrinsicWidth(double height) override;
    double minIntrinsicHeight(double width) override;
    double maxIntrinsicHeight(double width) override;
    std::optional<double> baseline() const override { return baseline_; }

private:
    std::vector<FlexItem> items() const;
    double intrinsic(IntrinsicKind kind, double extent);

    Axis axis_;
    std::unique_ptr<QQuickItem> root_;
    ChildHosts children_;
    FlexSpec spec_;
    std::optional<double> baseline_;
};

}  // namespace zuna
