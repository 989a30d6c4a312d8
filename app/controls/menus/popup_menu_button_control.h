#pragma once

#include <memory>

#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/menus/menus_props.h"
#include "popup_menu_items.h"

namespace zuna {

class ButtonParts;
class MenuPopup;

// "PopupMenuButton": an icon button (three dots unless told otherwise) or
// a pressable content that opens a menu of its items under (or over) it.
// Choosing an item sends it "click", then "select" with its id to the
// button; closing without a choice sends "cancel".
class PopupMenuButtonControl final : public DeclaredElement<PopupMenuButtonProps> {
public:
    PopupMenuButtonControl(ControlPtr control, const BuildContext& context);
    ~PopupMenuButtonControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    // The items are parts: their changes come as the button's.
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    void buildFace();
    void openMenu();

    std::unique_ptr<ButtonParts> parts_;
    ContentSlot face_;
    std::unique_ptr<MenuPopup> menu_;
    PopupMenuItems items_;
};

}  // namespace zuna
