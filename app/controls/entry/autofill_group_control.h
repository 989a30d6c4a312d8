#pragma once

#include "controls/boxes/single_child_control.h"
#include "controls/core/declared_element.h"
#include "controls/entry/entry_props.h"

namespace zuna {

// "AutofillGroup": its content, the fields of one form. The desktop has no
// autofill service to tell, so the group only holds its form.
class AutofillGroupControl final : public DeclaredElement<AutofillGroupProps, SingleChildControl> {
public:
    AutofillGroupControl(ControlPtr control, const BuildContext& context);

    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
};

}  // namespace zuna
