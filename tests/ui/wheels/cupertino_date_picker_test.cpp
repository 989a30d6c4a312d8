// The iOS-style date picker: a wheel per field as the mode and order say;
// a wheel at rest makes the date whole again (the 31st in February becomes
// its last day) and keeps it within the range before writing it back and
// sending "change".
#include <QDateTime>

#include "models/time_format.h"
#include "ui/wheels/wheel_fixture.h"

namespace zuna::test {
namespace {

using Strings = std::vector<std::string>;

// A local date-time as the program sends it.
Value at(int y, int mo, int d, int h = 12, int mi = 0) {
    return Value(DateTime{QDateTime(QDate(y, mo, d), QTime(h, mi)).toMSecsSinceEpoch() * 1000});
}
std::string text(const Value& v) {
    return formatDateTime(v.dateTime());
}

class CupertinoDatePickerTest : public WheelFixture {
protected:
    void showPicker(const std::string& props, const Value& value) {
        showInView(R"([{"_c": "CupertinoDatePicker", "_i": 5, "height": 216, "on_change": true)" +
                       props + "}]",
                   R"("padding": 20, "bgcolor": "#ffffff")");
        set(5, Map{{"value", value}});
    }
    // Turns the nth wheel from the left by notches and lets it rest.
    void turnWheel(size_t n, double notches) {
        const std::vector<QRectF> all = wheels(5);
        ASSERT_LT(n, all.size());
        turn(all[n].center(), notches);
    }
    // Each change as it went out: the value written back, then the event.
    Strings changes(std::initializer_list<Value> values) const {
        Strings out;
        for (const Value& v : values) {
            out.push_back("value=" + text(v));
            out.push_back("change=" + text(v));
        }
        return out;
    }
};

TEST_F(CupertinoDatePickerTest, TheDayIsHeldWithinAShorterMonthAndTheWheelsFollow) {
    showPicker(R"(, "date_picker_mode": "date", "date_order": "mdy")", at(2024, 1, 31));
    ASSERT_EQ(wheels(5).size(), 3u);
    turnWheel(0, 1);  // January to February: no 31st, 29 days in 2024
    // The day wheel went back to the 29th: one row up from there is the 28th.
    turnWheel(1, -1);
    turnWheel(2, 1);  // 2025
    EXPECT_EQ(sent->traffic(5), changes({at(2024, 2, 29), at(2024, 2, 28), at(2025, 2, 28)}));
    shot("cupertino_date_picker_date");
}

TEST_F(CupertinoDatePickerTest, TheWheelsSettleWithinTheRange) {
    LogCapture log;
    showPicker(R"(, "date_picker_mode": "date", "date_order": "dmy")", at(2024, 1, 5));
    set(5, Map{{"first_date", at(2024, 1, 10)},
               {"last_date", at(2024, 3, 5)},
               {"value", at(2024, 1, 5)}});
    EXPECT_TRUE(log.has("value is outside first_date..last_date"));
    turnWheel(1, 3);  // April is beyond the last date
    EXPECT_EQ(sent->traffic(5), changes({at(2024, 3, 5)}));
    shot("cupertino_date_picker_range");

    // A range the wrong way round and a value of another kind are shown, not obeyed.
    set(5, Map{{"first_date", at(2024, 6, 1)}, {"value", int64_t(7)}});
    EXPECT_TRUE(log.has("last_date is before first_date"));
    EXPECT_TRUE(log.has("value is not a date-time"));
}

TEST_F(CupertinoDatePickerTest, TimeWheelsStepByTheIntervalAndNoonTurnsOnTheMeridiemWheel) {
    LogCapture log;
    showPicker(R"(, "date_picker_mode": "time", "minute_interval": 15)", at(2024, 5, 6, 9, 40));
    const std::vector<QRectF> all = wheels(5);
    ASSERT_EQ(all.size(), 3u);  // hour, minute, AM/PM
    turnWheel(2, 1);            // PM: 21:30 (40 minutes shown as the step below)
    turnWheel(1, 1);
    turnWheel(0, -10);  // from 9 back to 11 (looping)
    EXPECT_EQ(sent->traffic(5),
              changes({at(2024, 5, 6, 21, 30), at(2024, 5, 6, 21, 45), at(2024, 5, 6, 23, 45)}));
    shot("cupertino_date_picker_time");

    // An interval that does not divide an hour steps by one minute.
    sent->messages.clear();
    set(5, Map{{"minute_interval", int64_t(7)}, {"use_24h_format", true}});
    EXPECT_TRUE(log.has("minute_interval must divide 60, not 7; using 1"));
    ASSERT_EQ(wheels(5).size(), 2u);
    turnWheel(1, 1);
    EXPECT_EQ(sent->traffic(5), changes({at(2024, 5, 6, 23, 46)}));
}

TEST_F(CupertinoDatePickerTest, TheDateAndTimeModeTurnsDaysOnOneWheel) {
    showPicker(R"(, "show_day_of_week": true)", at(2024, 2, 28, 8, 5));
    ASSERT_EQ(wheels(5).size(), 4u);  // day, hour, minute, AM/PM
    shot("cupertino_date_picker_date_and_time");
    turnWheel(0, 2);  // past the 29th into March
    EXPECT_EQ(sent->traffic(5), changes({at(2024, 3, 1, 8, 5)}));
}

TEST_F(CupertinoDatePickerTest, MonthAndYearOnlyAndBadYearsAreClamped) {
    LogCapture log;
    showPicker(
        R"(, "date_picker_mode": "monthYear", "date_order": "ymd", "minimum_year": 2020, "maximum_year": 99999)",
        at(2031, 12, 15));
    EXPECT_TRUE(log.has("maximum_year 99999 is outside 2020..9999"));
    ASSERT_EQ(wheels(5).size(), 2u);
    turnWheel(1, 1);    // December wraps round to January, of the same year
    turnWheel(0, -20);  // the year wheel stops at its first year
    EXPECT_EQ(sent->traffic(5), changes({at(2031, 1, 15), at(2020, 1, 15)}));
    shot("cupertino_date_picker_month_year");
}

}  // namespace
}  // namespace zuna::test
