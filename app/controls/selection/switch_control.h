#pragma once

#include <memory>

#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/selection/selection_props.h"

namespace zuna {

class SwitchItem;
class ToggleRow;

// "Switch": a track with a thumb the user turns on and off, with a label
// beside it that switches it too.
class SwitchControl final : public DeclaredElement<SwitchProps> {
public:
    SwitchControl(ControlPtr control, const BuildContext& context);
    ~SwitchControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    void toggle();
    void showStates();
    Size indicatorSize() const;

    std::unique_ptr<ToggleRow> row_;
    SwitchItem* switch_;
    ContentSlot label_;
};

}  // namespace zuna
