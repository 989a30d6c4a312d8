#pragma once

#include <memory>

#include "controls/core/declared_element.h"
#include "controls/pickers/pickers_props.h"

namespace zuna {

class DateContent;
class PickerShell;

// "DateRangePicker": the date picker for a range. Two taps on the calendar
// (or two typed dates) give the start and the end; saving writes
// "start_value", "end_value" and "open" back together, then sends "change"
// (the values carry the range) and "dismiss" false.
class DateRangePickerControl final : public DeclaredElement<DateRangePickerProps> {
public:
    DateRangePickerControl(ControlPtr control, const BuildContext& context);
    ~DateRangePickerControl() override;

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
