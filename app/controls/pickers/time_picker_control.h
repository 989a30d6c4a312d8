#pragma once

#include <memory>

#include "controls/core/declared_element.h"
#include "controls/pickers/pickers_props.h"

namespace zuna {

class PickerShell;
class TimeContent;

// "TimePicker": takes no room where it stands; while "open" it shows a
// Material time picker dialog that starts on "value" (now by default), in
// 12 or 24 hours as "hour_format" (or the locale) says. Choosing writes
// "value" and "open" back together, then sends "change" and "dismiss"
// false; cancelling writes the old "value" back and sends "dismiss" true.
class TimePickerControl final : public DeclaredElement<TimePickerProps> {
public:
    TimePickerControl(ControlPtr control, const BuildContext& context);
    ~TimePickerControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    double intrinsic(IntrinsicKind, double) override { return 0; }

private:
    void closed(bool chosen);

    std::unique_ptr<PickerShell> shell_;
    std::unique_ptr<TimeContent> content_;
};

}  // namespace zuna
