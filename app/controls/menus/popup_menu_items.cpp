/*
 * Converts a control list into menu entries and, in step with them, the item controls, so that a
 * chosen index names its control. clickPopupMenuItem() sends an item's "click", carrying the
 * toggled value for checkable items.
 */
#include "popup_menu_items.h"

#include "controls/core/build_context.h"
#include "controls/core/props_types.h"
#include "controls/menus/menus_props.h"
#include "utils/theme/record_context.h"
#include "utils/parsers/numbers.h"

namespace zuna {

PopupMenuItems popupMenuItems(const std::vector<ControlPtr>& list, const BuildContext& context) {
    PopupMenuItems out;
    for (const ControlPtr& item : list) {
        // Skipped controls get no entry, so indexes count only PopupMenuItem controls.
        if (item->type() != "PopupMenuItem") continue;
        PopupMenuItemProps p;
        readProps(*item, propsContext(context), p);
        MenuEntry entry;
        entry.source = item;
        entry.leadingName = "icon";
        // An item with neither content nor an icon becomes a divider.
        entry.divider = p.content.isNil() && p.icon.isNil();
        entry.enabled = !p.disabled;
        entry.checked = p.checked;
        entry.height = p.height;
        entry.style = p.labelTextStyle;
        // Only text content is copied as the label; other content is shown through the source's
        // "content".
        if (p.content.isText()) {
            const std::string_view text = p.content.text();
            entry.label = QString::fromUtf8(text.data(), qsizetype(text.size()));
        }
        out.entries.push_back(std::move(entry));
        out.items.push_back(item);
    }
    return out;
}

void clickPopupMenuItem(const ControlPtr& item) {
    // A checked item that is true sends "click" with false; one without a checked value sends a
    // plain "click".
    const std::optional<bool> checked = parseBool(item->property("checked"));
    if (checked) item->triggerEvent("click", Value(!*checked));
    else item->triggerEvent("click");
}

}  // namespace zuna
