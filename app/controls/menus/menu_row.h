#pragma once

#include <memory>

#include "controls/core/content_slot.h"

class QQuickItem;

namespace zuna {

class Element;
struct MenuEntry;
struct MenuLook;
class PointerItem;

// What one menu row shows: an icon at its start, the label (or the
// option's own content) and an icon at its end, in an item that reports
// the pointer.
class MenuRow {
public:
    MenuRow(QQuickItem* parent);
    ~MenuRow();
    MenuRow(const MenuRow&) = delete;
    MenuRow& operator=(const MenuRow&) = delete;

    PointerItem* item() const { return item_.get(); }
    void show(const Element& owner, const MenuEntry& entry, const MenuLook& look);
    // The width its parts take side by side, paddings included.
    double naturalWidth(const MenuLook& look);
    // Lays the parts out in a row of that width and at least the look's height; answers the height.
    double layout(double width, const MenuLook& look, bool rtl);

private:
    std::unique_ptr<PointerItem> item_;
    ContentSlot leading_, label_, trailing_;  // go before the item they live in
};

}  // namespace zuna
