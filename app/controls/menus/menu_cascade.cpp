/*
 * Runs a stack of MenuPopup levels, one for each open submenu. open fills and opens level 0. Each
 * level's popup callbacks (choose, hover, highlight, close) come back tagged with that level's
 * index, so the cascade can open the next level, close deeper ones or send events to the row
 * controls. Levels are made when first needed and then kept; depth_ counts the open ones from the
 * first, and closing ends in closed for each level, deepest first. Only level 0 gets the key
 * callback: it applies arrows, Enter, Escape and Tab to the deepest open level.
 */
#include "menu_cascade.h"

#include <QKeyEvent>

#include "controls/core/element.h"
#include "menu_look.h"
#include "utils/debug_log.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/parsers/numbers.h"

namespace zuna {
namespace {

bool isSubmenu(const ControlPtr& c) {
    return c->type() == "SubmenuButton";
}

// Content that is not text (a control, say) gives an empty label; the UTF-8 bytes are read by
// length.
QString textOf(const Value& v) {
    if (!v.isText()) return {};
    const std::string_view text = v.text();
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

// One open menu of the stack. items is kept parallel to the popup's entries, so a row index from a
// popup callback finds its control.
struct MenuCascade::Level {
    explicit Level(const Element& owner) : popup(owner) {}
    MenuPopup popup;
    ControlPtr submenu;             // whose "controls" the level shows
    std::vector<ControlPtr> items;  // the rows' controls, in order
    int focused = -1;               // the row that heard "focus" last
    int anchorRow = -1;             // the row of the level before that opened it
};

MenuCascade::MenuCascade(const Element& owner) : owner_(owner) {}

MenuCascade::~MenuCascade() {
    // The owner is going: the menus close without a word to it.
    onClosed = nullptr;
    onCross = nullptr;
    // Cleared on every level, so the closings below never reach closed, which would send "close"
    // to the controls and onClosed to the owner.
    for (auto& level : levels_) {
        level->popup.onClosed = nullptr;
        level->popup.onHighlighted = nullptr;
    }
    for (auto it = levels_.rbegin(); it != levels_.rend(); ++it) (*it)->popup.close();
}

// A fresh open replaces any cascade showing: the old levels close, with their events, before level
// 0 opens with no anchor row.
void MenuCascade::open(ControlPtr submenu, QQuickItem* anchor, MenuPopup::Placement placement, bool fromKeyboard) {
    close();
    openLevel(0, std::move(submenu), anchor, placement, -1, fromKeyboard);
}

void MenuCascade::close() {
    closeFrom(0);
}

void MenuCascade::closeFrom(size_t level) {
    // The deepest first, so that each hears "close" before the one that opened it.
    while (depth_ > level) {
        // An open popup's close comes back through onClosed into closed, which lowers depth_; that
        // is what ends the loop.
        MenuPopup& popup = levels_[depth_ - 1]->popup;
        if (popup.isOpen()) popup.close();
        else closed(depth_ - 1);  // closed behind the cascade's back (the window changed size)
    }
}

// Each level is filled again in order, so a deeper level's anchor check sees its parent's new
// items.
void MenuCascade::refresh() {
    for (size_t i = 0; i < depth_; ++i) {
        Level& level = *levels_[i];
        fill(level);
        // A submenu whose row went away (or holds another control now) goes too.
        if (i + 1 >= depth_) break;
        const Level& next = *levels_[i + 1];
        // Example: level 1 opened from row 2; if level 0 now has two items, or row 2 holds another
        // control, level 1 and all below it close and the loop stops there.
        if (size_t(next.anchorRow) >= level.items.size() || level.items[size_t(next.anchorRow)] != next.submenu) {
            closeFrom(i + 1);
            return;
        }
    }
}

// Builds the popup's entries and the level's items side by side, skipping controls of other types,
// so a row index means the same in both. Only SubmenuButton rows get the "trailing" part. A
// MenuItemButton keeps the menu open only when "close_on_click" reads false, with true as its
// default.
void MenuCascade::fill(Level& level) {
    std::vector<MenuEntry> entries;
    level.items.clear();
    for (const ControlPtr& c : level.submenu->children("controls")) {
        MenuEntry entry;
        entry.source = c;
        entry.leadingName = "leading";
        if (c->type() == "MenuItemButton") {
            entry.keepsOpen = !parseBool(c->property("close_on_click"), true);
        } else if (isSubmenu(c)) {
            entry.trailingName = "trailing";
            entry.submenu = true;
            entry.keepsOpen = true;
        } else if (c->type() == "Divider") {
            entry.divider = true;
        } else {
            debugLog("SubmenuButton: " + c->type() + " cannot be a menu row; left out");
            continue;
        }
        entry.enabled = !c->disabled();
        entry.label = textOf(c->property("content"));
        // A row's changes come as its menu's.
        c->setNotifyParent(true);
        entries.push_back(std::move(entry));
        level.items.push_back(c);
    }
    // The look and the shift are read again on each fill, so a changed "menu_style" or
    // "alignment_offset" shows on refresh; with no offset the shift goes back to zero.
    level.popup.setLook(materialMenuLook(owner_.context(), menuStyleOf(level.submenu->property("menu_style"), owner_.context())));
    if (auto shift = parseOffset(level.submenu->property("alignment_offset")))
        level.popup.setShift(QPointF(shift->x, shift->y));
    else level.popup.setShift(QPointF());
    level.popup.setEntries(std::move(entries));
}

void MenuCascade::openLevel(size_t index, ControlPtr submenu, QQuickItem* anchor, MenuPopup::Placement placement,
                            int anchorRow, bool fromKeyboard) {
    // This level and every deeper one close first, so the index can be reused for a different
    // submenu.
    closeFrom(index);
    while (levels_.size() <= index) {
        const size_t at = levels_.size();
        auto level = std::make_unique<Level>(owner_);
        MenuPopup& popup = level->popup;
        // Each callback captures its level's index, which chosen, hovered, highlighted and closed
        // use to find the level.
        popup.onChosen = [this, at](int row) { chosen(at, row); };
        popup.onHover = [this, at](int row, bool inside) { hovered(at, row, inside); };
        popup.onHighlighted = [this, at](int row) { highlighted(at, row); };
        popup.onClosed = [this, at] { closed(at); };
        // Only the first level hands keys to key; deeper levels are opened without the focus
        // (index == 0 below), so their handleKey is reached through key.
        if (at == 0) popup.onKey = [this](QKeyEvent* k) { return key(k); };
        levels_.push_back(std::move(level));
    }
    Level& level = *levels_[index];
    level.submenu = std::move(submenu);
    level.focused = -1;
    level.anchorRow = anchorRow;
    fill(level);
    level.popup.open(anchor, placement, index == 0);
    // If the panel did not open, depth_ stays as closeFrom left it and no "open" event goes out.
    if (!level.popup.isOpen()) return;
    depth_ = index + 1;
    level.submenu->triggerEvent("open");
    if (fromKeyboard) level.popup.highlightFirst();
}

void MenuCascade::chosen(size_t index, int row) {
    Level& level = *levels_[index];
    if (row < 0 || size_t(row) >= level.items.size()) return;
    const ControlPtr item = level.items[size_t(row)];
    if (isSubmenu(item)) {
        // An arrow or Enter on the row whose submenu is open moves the highlight into it; a click
        // on that row does nothing more.
        if (depth_ > index + 1 && levels_[index + 1]->anchorRow == row) {
            // Its menu is open already: a key moves into it.
            if (keyChoice_) levels_[index + 1]->popup.highlightFirst();
            return;
        }
        // keyChoice_ tells the next level whether a key chose the row, so a submenu opened by a
        // key starts with its first row highlighted.
        openLevel(index + 1, item, level.popup.rowItem(row), MenuPopup::Placement::Beside, row, keyChoice_);
        return;
    }
    // A row that closes its menu closes them all; the program hears the
    // click once they are gone.
    if (!parseBool(item->property("close_on_click"), true)) {
        item->triggerEvent("click");
        return;
    }
    close();
    item->triggerEvent("click");
}

// Every hover reaches its row as "hover", disabled rows too. Only entering an enabled row changes
// the cascade: a submenu row opens its level, unless it is already open from that row, and any
// other row closes the deeper levels.
void MenuCascade::hovered(size_t index, int row, bool inside) {
    Level& level = *levels_[index];
    if (size_t(row) >= level.items.size()) return;
    const ControlPtr item = level.items[size_t(row)];
    item->triggerEvent("hover", Value(inside));
    if (!inside || item->disabled()) return;
    if (isSubmenu(item)) {
        if (!(depth_ > index + 1 && levels_[index + 1]->anchorRow == row))
            openLevel(index + 1, item, level.popup.rowItem(row), MenuPopup::Placement::Beside, row, false);
    } else if (depth_ > index + 1) {
        closeFrom(index + 1);
    }
}

void MenuCascade::highlighted(size_t index, int row) {
    Level& level = *levels_[index];
    const bool submenuOpen = depth_ > index + 1;
    // The row whose submenu is open stays highlighted while the pointer is on its way there.
    if (row < 0 && submenuOpen) {
        level.popup.highlight(levels_[index + 1]->anchorRow);
        return;
    }
    // Focus follows the highlight. When the row changes, the old row hears "blur" and the new one
    // hears "focus"; -1 with no submenu open only blurs.
    if (row != level.focused) {
        if (level.focused >= 0 && size_t(level.focused) < level.items.size())
            level.items[size_t(level.focused)]->triggerEvent("blur");
        level.focused = row;
        if (row >= 0 && size_t(row) < level.items.size()) level.items[size_t(row)]->triggerEvent("focus");
    }
    // Highlighting another row of this level, by key for instance, closes a submenu that belongs
    // to a different row.
    if (row >= 0 && submenuOpen && levels_[index + 1]->anchorRow != row) closeFrom(index + 1);
}

// Reached for each level as it closes, from its popup or from closeFrom. A level at or past depth_
// is ignored, so a second report does nothing. Deeper levels close before this one's events, and
// only the first level's closing calls onClosed.
void MenuCascade::closed(size_t index) {
    if (index >= depth_) return;
    closeFrom(index + 1);
    depth_ = index;
    Level& level = *levels_[index];
    if (level.focused >= 0 && size_t(level.focused) < level.items.size())
        level.items[size_t(level.focused)]->triggerEvent("blur");
    level.focused = -1;
    level.submenu->triggerEvent("close");
    if (index == 0 && onClosed) onClosed();
}

// Works on the deepest open level, though every key arrives through the first. Right is forward in
// left-to-right and Left in right-to-left.
bool MenuCascade::key(QKeyEvent* event) {
    if (depth_ == 0) return false;
    const size_t deepest = depth_ - 1;
    Level& level = *levels_[deepest];
    const bool rtl = owner_.context().rtl;
    const int k = event->key();
    const int forward = rtl ? Qt::Key_Left : Qt::Key_Right;
    const int back = rtl ? Qt::Key_Right : Qt::Key_Left;
    if (k == forward) {
        // Forward on a submenu row chooses it, which opens or enters the next level with its first
        // row highlighted; on any other row it asks onCross for the bar's next menu.
        const int row = level.popup.highlighted();
        if (row >= 0 && size_t(row) < level.items.size() && isSubmenu(level.items[size_t(row)])) {
            keyChoice_ = true;
            level.popup.chooseHighlighted();
            keyChoice_ = false;
        } else if (onCross) {
            onCross(1);
        }
        return true;
    }
    if (k == back) {
        // Back closes only the deepest level, back to its parent; on the first level it crosses
        // back instead.
        if (deepest > 0) closeFrom(deepest);
        else if (onCross) onCross(-1);
        return true;
    }
    switch (k) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            keyChoice_ = true;
            level.popup.chooseHighlighted();
            keyChoice_ = false;
            return true;
        // Escape closes only the deepest level, or the whole cascade when that is the first.
        case Qt::Key_Escape: closeFrom(deepest); return true;
        case Qt::Key_Tab:
        // Returns false so the Tab still moves the focus on once the menus are gone.
        case Qt::Key_Backtab: close(); return false;
        default:
            level.popup.handleKey(event);
            // The first level is modal: no key goes past the cascade.
            return true;
    }
}

}  // namespace zuna
