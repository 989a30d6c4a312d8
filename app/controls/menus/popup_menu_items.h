#pragma once

#include <vector>

#include "menu_popup.h"

namespace zuna {

struct BuildContext;

// A pop-up menu's rows from its item list: each "PopupMenuItem" makes a
// row (a divider when it has neither content nor icon); other controls in
// the list are left out. `items` holds the controls of the rows, in order.
struct PopupMenuItems {
    std::vector<MenuEntry> entries;
    std::vector<ControlPtr> items;
};
PopupMenuItems popupMenuItems(const std::vector<ControlPtr>& list, const BuildContext& context);

// A chosen item hears "click": a checkable one with its new checked state.
void clickPopupMenuItem(const ControlPtr& item);

}  // namespace zuna
