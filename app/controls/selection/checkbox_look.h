#pragma once

#include "controls/paint/ink_item.h"
#include "controls/selection/check_box_item.h"
#include "controls/selection/selection_design.h"
#include "utils/parsers/widget_state.h"

namespace zuna {

namespace theme {
struct Theme;
}
struct CheckboxProps;

// How a check box is drawn in a design and in these states (Selected and
// Error added by the element): its box, the box's size and the state layer
// around it.
struct CheckboxLook {
    CheckBoxItem::Look box;
    double size = 18;
    InkItem::Look ink;
};

CheckboxLook checkboxLook(SelectionDesign design, const CheckboxProps& props, const theme::Theme& theme,
                          WidgetStates states);

}  // namespace zuna
