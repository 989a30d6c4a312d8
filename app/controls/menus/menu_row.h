#pragma once

#include <memory>
#include <optional>

#include "controls/core/content_slot.h"

class QQuickItem;

namespace zuna {

class DecorationItem;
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
    DecorationItem* line_ = nullptr;          // a divider row's line, made when first needed
    bool divider_ = false;
    bool checkable_ = false;                  // keeps the tick's room when not checked
    std::optional<double> height_;
};

}  // namespace zuna
