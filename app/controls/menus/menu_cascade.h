#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "menu_popup.h"

class QKeyEvent;
class QQuickItem;

namespace zuna {

class Element;

// The menu a "SubmenuButton" opens, and the menus its own submenu buttons
// open beside it, each level one MenuPopup. Only the first level takes the
// keyboard focus (and is modal); it hands every key to the deepest open
// level. The entries come from the controls: "MenuItemButton" rows send
// "click" and close the whole cascade (unless "close_on_click" is false),
// "SubmenuButton" rows open the next level on hover, click, Enter or the
// arrow that points the way text runs, "Divider" rows are lines. The
// highlighted row has the focus: it hears "focus" and "blur"; the rows hear
// "hover", and each submenu button "open" and "close".
class MenuCascade {
public:
    explicit MenuCascade(const Element& owner);
    ~MenuCascade();
    MenuCascade(const MenuCascade&) = delete;
    MenuCascade& operator=(const MenuCascade&) = delete;

    // Opens the menu of the submenu button's controls at the anchor (the
    // first row highlighted when opened from the keyboard).
    void open(ControlPtr submenu, QQuickItem* anchor, MenuPopup::Placement placement, bool fromKeyboard);
    void close();
    bool isOpen() const { return depth_ > 0; }
    // The controls changed: the open levels show them again.
    void refresh();

    // The arrows that leave the menu for its bar's neighbour: +1 towards
    // the end (the way text runs), -1 back. False when there is none.
    std::function<bool(int direction)> onCross;
    // The first level closed: the cascade is over.
    std::function<void()> onClosed;

private:
    struct Level;
    void openLevel(size_t level, ControlPtr submenu, QQuickItem* anchor, MenuPopup::Placement placement,
                   int anchorRow, bool fromKeyboard);
    void closeFrom(size_t level);
    void fill(Level& level);
    void chosen(size_t level, int index);
    void hovered(size_t level, int index, bool inside);
    void highlighted(size_t level, int index);
    void closed(size_t level);
    bool key(QKeyEvent* key);

    const Element& owner_;
    std::vector<std::unique_ptr<Level>> levels_;  // kept when closed: a closing menu may still be on the stack
    size_t depth_ = 0;                            // the levels open, from the first
    bool keyChoice_ = false;                      // the row being chosen was chosen by a key
};

}  // namespace zuna
