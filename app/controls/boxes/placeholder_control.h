#pragma once

#include "controls/boxes/boxes_props.h"
#include "controls/core/declared_element.h"
#include "single_child_control.h"

namespace zuna {

class PlaceholderItem;

// "Placeholder": a crossed box as large as it may be (the fallback size
// where the space is unbounded), drawn behind its content if it has one.
class PlaceholderControl final : public DeclaredElement<PlaceholderProps, SingleChildControl> {
public:
    PlaceholderControl(ControlPtr control, const BuildContext& context);
    ~PlaceholderControl() override;

    void apply() override;
    Size layout(const BoxConstraints& constraints) override;

private:
    PlaceholderItem* cross_;
    Size fallback_{400, 400};
};

}  // namespace zuna
