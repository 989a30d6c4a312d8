#pragma once

#include "controls/boxes/single_child_control.h"
#include "controls/core/declared_element.h"
#include "controls/semantics/semantics_props.h"

namespace zuna {

class AccessibleNodeItem;

// "Semantics": its content, as one node of the accessibility tree that says
// what the program declared (role, label, value, hint, states) and offers
// the actions whose events the program handles.
class SemanticsControl final : public DeclaredElement<SemanticsProps, SingleChildControl> {
public:
    SemanticsControl(ControlPtr control, const BuildContext& context);
    Size layout(const BoxConstraints& constraints) override {
        return layoutContentAsIs(constraints);
    }

protected:
    void apply() override;
    // Disabled comes from the ancestors too.
    bool alwaysApply() const override { return true; }

private:
    AccessibleNodeItem* node() const;
};

// "MergeSemantics": its content, folded into one node of the accessibility
// tree with the labels, states and actions of all its parts.
class MergeSemanticsControl final
    : public DeclaredElement<MergeSemanticsProps, SingleChildControl> {
public:
    MergeSemanticsControl(ControlPtr control, const BuildContext& context);
    Size layout(const BoxConstraints& constraints) override {
        return layoutContentAsIs(constraints);
    }

protected:
    void apply() override;
    bool alwaysApply() const override { return true; }
};

}  // namespace zuna
