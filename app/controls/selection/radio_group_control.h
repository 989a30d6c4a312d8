#pragma once

#include "controls/boxes/single_child_control.h"
#include "controls/core/declared_element.h"
#include "controls/selection/selection_props.h"

namespace zuna {

// "RadioGroup": shows its content; the radios inside read and set the
// group's value themselves.
class RadioGroupControl final : public DeclaredElement<RadioGroupProps, SingleChildControl> {
public:
    RadioGroupControl(ControlPtr control, const BuildContext& context);
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
};

}  // namespace zuna
