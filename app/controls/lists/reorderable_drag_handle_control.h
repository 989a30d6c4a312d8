#pragma once

#include "controls/boxes/single_child_control.h"
#include "controls/core/declared_element.h"
#include "controls/lists/lists_props.h"

namespace zuna {

// "ReorderableDragHandle": its content, marked as the part of a reorderable
// list's item that drags the item.
class ReorderableDragHandleControl final : public DeclaredElement<ReorderableDragHandleProps, SingleChildControl> {
public:
    ReorderableDragHandleControl(ControlPtr control, const BuildContext& context);

    void apply() override { updateContent(); }
    Size layout(const BoxConstraints& constraints) override { return layoutContentAsIs(constraints); }
};

}  // namespace zuna
