#pragma once

#include <memory>

#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/core/toggle_input.h"
#include "controls/selection/checkbox_look.h"
#include "controls/selection/selection_design.h"
#include "controls/selection/selection_props.h"

namespace zuna {

class CheckBoxItem;
class ToggleRow;

// "Checkbox" and "CupertinoCheckbox": a box the user ticks and clears (in
// tristate also leaves neither), with a label beside it that toggles it
// too, drawn in the design's look.
class CheckboxControl final : public DeclaredElement<CheckboxProps>, public ToggleInput {
public:
    CheckboxControl(ControlPtr control, const BuildContext& context, SelectionDesign design);
    ~CheckboxControl() override;

    QQuickItem* item() const override;
    void toggleInput() override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    void toggle();
    void showStates();

    SelectionDesign design_;
    std::unique_ptr<ToggleRow> row_;
    CheckBoxItem* box_;
    CheckboxLook look_;
    ContentSlot label_;
};

}  // namespace zuna
