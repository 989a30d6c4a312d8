#pragma once

#include <QDateTime>
#include <QLocale>
#include <optional>
#include <vector>

#include "controls/core/declared_element.h"
#include "controls/wheels/wheels_props.h"
#include "wheel_columns.h"
#include "wheel_frame.h"

namespace zuna {

// "CupertinoDatePicker": a wheel per field of the date-time the mode shows
// (month, day and year in the locale's or the given order; a day-of-the-year
// wheel, hours, minutes and AM/PM), named in the system locale. When a wheel
// comes to rest the date-time is made whole again (the 31st in a shorter
// month becomes its last day) and kept within the given range, the wheels
// turn to match, and the new value is written back before "change".
class CupertinoDatePickerControl final : public DeclaredElement<CupertinoDatePickerProps> {
public:
    CupertinoDatePickerControl(ControlPtr control, const BuildContext& context);
    ~CupertinoDatePickerControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool alwaysApply() const override { return true; }

private:
    enum class Field { Month, Day, Year, Date, Hour, Minute, Meridiem };

    std::vector<Field> fieldsFor(const CupertinoDatePickerProps& p) const;
    // Each column's rows, looks and width for the shown date-time.
    void fillColumns();
    WheelLabels::Content contentOf(Field field) const;
    std::vector<QString> widthSamples(Field field) const;
    int rowOf(Field field) const;
    QDateTime withRow(Field field, int index) const;
    QDateTime clamped(const QDateTime& at) const;
    void settled(size_t column, int index);
    // Whether any of the span lies within the range.
    bool available(const QDateTime& from, const QDateTime& to) const;
    bool available(const QDate& from, const QDate& to) const;

    WheelFrame frame_;
    WheelColumns columns_;
    std::vector<Field> fields_;
    QLocale locale_;
    QDateTime shown_;  // local, on a whole minute of the interval
    QDateTime earliest_, latest_;
    int minYear_ = 1, maxYear_ = 9999, interval_ = 1;
    bool h24_ = false;
};

}  // namespace zuna
