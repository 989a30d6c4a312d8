#pragma once

#include <memory>

#include "controls/buttons/buttons_props.h"
#include "controls/core/declared_element.h"

namespace zuna {

class ButtonParts;
class IconLabel;

enum class CupertinoButtonVariant { Plain, Filled, Tinted, DialogAction };

// "CupertinoButton" and its filled and tinted forms, and the iOS alert
// dialog's action: the iOS look, which fades the button while it is pressed
// instead of splashing ink.
class CupertinoButtonControl final : public DeclaredElement<CupertinoButtonProps> {
public:
    CupertinoButtonControl(ControlPtr control, const BuildContext& context, CupertinoButtonVariant variant);
    ~CupertinoButtonControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    void buildContent();

    CupertinoButtonVariant variant_;
    std::unique_ptr<ButtonParts> parts_;
    std::unique_ptr<IconLabel> content_;
};

}  // namespace zuna
