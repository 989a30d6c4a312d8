#pragma once

#include "controls/paint/ink_item.h"
#include "controls/selection/radio_item.h"
#include "controls/selection/selection_design.h"
#include "utils/parsers/widget_state.h"

namespace zuna {

namespace theme {
struct Theme;
}
struct RadioProps;

// How a radio is drawn in a design and in these states (Selected added by
// the element): its disc and the state layer around it.
struct RadioLook {
    RadioItem::Look radio;
    InkItem::Look ink;
};

RadioLook radioLook(SelectionDesign design, const RadioProps& props, const theme::Theme& theme, WidgetStates states);

}  // namespace zuna
