#pragma once

#include <memory>

#include "controls/core/declared_element.h"
#include "controls/menus/menus_props.h"

namespace zuna {

class MenuButtonFace;

// "MenuItemButton" in a bar or on its own: a menu entry button that sends
// "click". Inside a menu it is a row of that menu (see MenuCascade).
class MenuItemButtonControl final : public DeclaredElement<MenuItemButtonProps> {
public:
    MenuItemButtonControl(ControlPtr control, const BuildContext& context);
    ~MenuItemButtonControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    // The label and icons may be controls whose changes the button shows.
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    std::unique_ptr<MenuButtonFace> face_;
};

}  // namespace zuna
