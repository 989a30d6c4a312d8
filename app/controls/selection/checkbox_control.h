#pragma once

#include <memory>

#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/selection/selection_props.h"

namespace zuna {

class CheckBoxItem;
class ToggleRow;

// "Checkbox": a box the user ticks and clears (in tristate also leaves
// neither), with a label beside it that toggles it too.
class CheckboxControl final : public DeclaredElement<CheckboxProps> {
public:
    CheckboxControl(ControlPtr control, const BuildContext& context);
    ~CheckboxControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    void toggle();
    void showStates();

    std::unique_ptr<ToggleRow> row_;
    CheckBoxItem* box_;
    ContentSlot label_;
};

}  // namespace zuna
