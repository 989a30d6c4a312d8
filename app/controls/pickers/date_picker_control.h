#pragma once

#include <memory>

#include "controls/core/declared_element.h"
#include "controls/pickers/pickers_props.h"

namespace zuna {

class DateContent;
class PickerShell;

// "DatePicker": takes no room where it stands; while "open" it shows a
// Material date picker dialog that starts on "value" (today by default).
// Choosing writes "value" and "open" back together, then sends "change"
// and "dismiss" false; cancelling writes the old "value" back with "open"
// and sends only "dismiss" true.
class DatePickerControl final : public DeclaredElement<DatePickerProps> {
public:
    DatePickerControl(ControlPtr control, const BuildContext& context);
    ~DatePickerControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    double intrinsic(IntrinsicKind, double) override { return 0; }

private:
    void closed(bool chosen);

    std::unique_ptr<PickerShell> shell_;
    std::unique_ptr<DateContent> content_;
};

}  // namespace zuna
