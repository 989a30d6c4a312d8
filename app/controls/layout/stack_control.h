#pragma once

#include <memory>

#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"
#include "controls/layout/layout_props.h"
#include "layout/stack_layout.h"

namespace zuna {

// Children on top of each other, later ones above; children with "left",
// "top", "right" or "bottom" are placed by those edges. Also the page
// overlay, which is laid out the same way.
class StackControl final : public DeclaredElement<StackProps> {
public:
    StackControl(ControlPtr control, const BuildContext& context);
    ~StackControl() override;

    QQuickItem* item() const override;
    void apply() override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    std::vector<StackItem> items() const;

    std::unique_ptr<QQuickItem> root_;
    ChildHosts children_;
    StackParams params_;
};

// The stack items for hosts, positioned by their common edge properties.
std::vector<StackItem> stackItems(const ChildHosts& children);

}  // namespace zuna
