#pragma once

#include <functional>
#include <memory>

#include "controls/buttons/button_parts.h"
#include "menu_popup.h"

namespace zuna {

class Element;
class MenuRow;

// The face of a menu entry shown as a button (in a bar, or on its own): a
// flat, square Material press area holding the entry's row (an icon or
// control before the label, one after it), in the colours of the press
// states. A menu's entries look the same in their rows.
class MenuButtonFace {
public:
    // methodOwner names the control in its focus method's errors.
    MenuButtonFace(const Element& owner, const std::string& methodOwner);
    ~MenuButtonFace();
    MenuButtonFace(const MenuButtonFace&) = delete;
    MenuButtonFace& operator=(const MenuButtonFace&) = delete;

    QQuickItem* item() const { return parts_->item(); }
    // The layout changed: the owner lays out again.
    std::function<void()> onRelayout;

    // The row shows the entry's properties of the owner's control; style is
    // its button style record.
    void apply(MenuEntry entry, const Value& style, const ButtonParts::Events& events);
    // Shown as chosen (a submenu button whose menu is open).
    void setOpen(bool open) { parts_->setSelected(open); }
    void autofocus(bool on) { parts_->autofocus(on); }
    void setAccessibleName(const QString& name) { parts_->setAccessibleName(name); }

    Size layout(const BoxConstraints& constraints);
    double intrinsic(IntrinsicKind kind, double extent);

private:
    void show();
    Size sizeFor(const BoxConstraints& constraints, double rowWidth);

    const Element& owner_;
    std::unique_ptr<ButtonParts> parts_;
    std::unique_ptr<MenuRow> row_;  // goes before the parts it lives in
    MenuEntry entry_;
    MenuLook rowLook_;
};

}  // namespace zuna
