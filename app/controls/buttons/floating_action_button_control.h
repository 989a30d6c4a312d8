#pragma once

#include <memory>

#include "controls/buttons/buttons_props.h"
#include "controls/core/declared_element.h"
#include "controls/core/error_slot.h"

namespace zuna {

class ButtonParts;
class IconLabel;

// "FloatingActionButton": an icon or a label on a raised surface; with both
// it is the extended button, the icon before the label.
class FloatingActionButtonControl final : public DeclaredElement<FloatingActionButtonProps> {
public:
    FloatingActionButtonControl(ControlPtr control, const BuildContext& context);
    ~FloatingActionButtonControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    void buildContent();

    std::unique_ptr<ButtonParts> parts_;
    std::unique_ptr<IconLabel> content_;
    ErrorSlot error_;
    double gap_ = 8;
};

}  // namespace zuna
