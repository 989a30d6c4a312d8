#pragma once

#include <memory>

#include "controls/buttons/buttons_props.h"
#include "controls/core/content_slot.h"
#include "controls/core/declared_element.h"
#include "controls/core/error_slot.h"
#include "icon_button_look.h"

namespace zuna {

class ButtonParts;

// "IconButton" and its variants: a round button that is an icon (or a
// control), which shows another icon while selected.
class IconButtonControl final : public DeclaredElement<IconButtonProps> {
public:
    IconButtonControl(ControlPtr control, const BuildContext& context, IconButtonVariant variant);
    ~IconButtonControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    void buildIcon();

    IconButtonVariant variant_;
    std::unique_ptr<ButtonParts> parts_;
    ContentSlot icon_;
    ErrorSlot error_;
};

}  // namespace zuna
