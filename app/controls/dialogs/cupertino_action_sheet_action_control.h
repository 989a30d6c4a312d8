#pragma once

#include <memory>

#include "controls/core/declared_element.h"
#include "controls/dialogs/dialogs_props.h"

namespace zuna {

class ButtonParts;
class IconLabel;

// "CupertinoActionSheetAction": one row of an iOS action sheet, 57 high
// and as wide as the sheet, its label centred in the accent colour (bold
// when it is the default, red when it destroys); the row darkens while
// pressed. A press sends "click".
class CupertinoActionSheetActionControl final : public DeclaredElement<CupertinoActionSheetActionProps> {
public:
    CupertinoActionSheetActionControl(ControlPtr control, const BuildContext& context);
    ~CupertinoActionSheetActionControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool alwaysApply() const override { return true; }
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    std::unique_ptr<ButtonParts> parts_;
    std::unique_ptr<IconLabel> content_;
};

}  // namespace zuna
