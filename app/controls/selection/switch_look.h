#pragma once

#include "controls/paint/ink_item.h"
#include "controls/selection/selection_design.h"
#include "controls/selection/switch_item.h"
#include "layout/layout_box.h"
#include "utils/parsers/widget_state.h"

namespace zuna {

namespace theme {
struct Theme;
}
struct SwitchProps;

// How a switch is drawn in a design and in these states (Selected added by
// the element while on): track and thumb, the track's size and the state
// layer around it.
struct SwitchLook {
    SwitchItem::Look item;
    Size track;
    InkItem::Look ink;
};

SwitchLook switchLook(SelectionDesign design, const SwitchProps& props, const theme::Theme& theme,
                      WidgetStates states);

}  // namespace zuna
