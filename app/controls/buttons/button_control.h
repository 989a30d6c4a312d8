#pragma once

#include <memory>

#include "button_look.h"
#include "controls/buttons/buttons_props.h"
#include "controls/core/declared_element.h"
#include "controls/core/error_slot.h"

namespace zuna {

class ButtonParts;
class IconLabel;

// "Button" and its variants: a label with an optional icon before it on a
// Material surface that the user presses with the pointer or the keyboard.
class ButtonControl final : public DeclaredElement<ButtonProps> {
public:
    ButtonControl(ControlPtr control, const BuildContext& context, ButtonVariant variant);
    ~ButtonControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    // The label and icon may be controls whose changes the button shows.
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    void buildContent();

    ButtonVariant variant_;
    std::unique_ptr<ButtonParts> parts_;
    std::unique_ptr<IconLabel> content_;
    ErrorSlot error_;
};

}  // namespace zuna
