#pragma once

#include <memory>

#include "controls/core/declared_element.h"
#include "controls/menus/menus_props.h"

namespace zuna {

class EventWatch;
class MenuButtonFace;
class MenuCascade;
class SubmenuButtonControl;

// What a bar does for the submenu buttons on it: one menu open at a time,
// and the arrows that leave a menu for its neighbour's.
class MenuBarLink {
public:
    virtual ~MenuBarLink() = default;
    virtual void menuOpened(SubmenuButtonControl& button) = 0;
    virtual void menuClosed(SubmenuButtonControl& button) = 0;
    // +1: the next menu the way text runs, -1: the one before. False when there is none.
    virtual bool cross(SubmenuButtonControl& from, int direction) = 0;
};

// "SubmenuButton" in a bar or on its own: a menu entry button that opens
// the menu of its controls under itself, on a click, Enter, Space or the
// Down arrow (the last three highlight its first row). Inside a menu a
// submenu button is a row of that menu (see MenuCascade), not an element.
class SubmenuButtonControl final : public DeclaredElement<SubmenuButtonProps> {
public:
    SubmenuButtonControl(ControlPtr control, const BuildContext& context);
    ~SubmenuButtonControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

    // Not owned; null for none. The bar outlives its buttons' menus.
    void setBar(MenuBarLink* bar) { bar_ = bar; }
    void openMenu(bool fromKeyboard);
    void closeMenu();
    bool menuOpen() const;

protected:
    void apply() override;
    // The menu's rows are parts: their changes come as the button's.
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    std::unique_ptr<MenuButtonFace> face_;
    std::unique_ptr<MenuCascade> menu_;
    std::unique_ptr<EventWatch> keys_;
    MenuBarLink* bar_ = nullptr;
    bool keyboard_ = false;  // the last press was a key's
};

}  // namespace zuna
