// The iOS-style timer picker: hour, minute and second wheels as the mode
// says, stepping by the intervals; the duration at rest is written back
// before "change"; values it cannot show are brought within with a log line.
#include "ui/wheels/wheel_fixture.h"

namespace zuna::test {
namespace {

Value seconds(int64_t s) {
    return Value(Duration{s * 1'000'000});
}

class CupertinoTimerPickerTest : public WheelFixture {
protected:
    void showPicker(const std::string& props, const Value& value) {
        showInView(R"([{"_c": "CupertinoTimerPicker", "_i": 5, "height": 216, "on_change": true)" +
                       props + "}]",
                   R"("padding": 20, "bgcolor": "#ffffff")");
        set(5, Map{{"value", value}});
    }
    void turnWheel(size_t n, double notches) {
        const std::vector<QRectF> all = wheels(5);
        ASSERT_LT(n, all.size());
        turn(all[n].center(), notches);
    }
    // The durations "change" carried, in seconds.
    std::vector<int64_t> changes() const {
        std::vector<int64_t> out;
        for (const Value& v : sent->eventsOf(5, "change"))
            out.push_back(v.duration().microseconds / 1'000'000);
        return out;
    }
};

TEST_F(CupertinoTimerPickerTest, WheelsStepByTheirIntervalsAndTheValueIsWrittenFirst) {
    showPicker(R"(, "minute_interval": 15, "second_interval": 10)", seconds(3600 + 30 * 60 + 20));
    ASSERT_EQ(wheels(5).size(), 3u);
    turnWheel(1, 1);   // 30 → 45 minutes
    turnWheel(2, -3);  // 20 → 50 seconds, round the wheel
    turnWheel(0, -1);  // 1 → 0 hours
    EXPECT_EQ(changes(), (std::vector<int64_t>{6320, 6350, 2750}));
    const std::vector<std::string> traffic = sent->traffic(5);
    ASSERT_EQ(traffic.size(), 6u);
    EXPECT_EQ(traffic[0].rfind("value=", 0), 0u);
    EXPECT_EQ(traffic[1].rfind("change=", 0), 0u);
    shot("cupertino_timer_picker");
}

TEST_F(CupertinoTimerPickerTest, RightToLeftPutsTheHoursAtTheRight) {
    showPicker(R"(, "rtl": true, "mode": "hm")", seconds(3 * 3600));
    const std::vector<QRectF> all = wheels(5);
    ASSERT_EQ(all.size(), 2u);
    turn(all[1].center(), 1);  // the hours: 3 → 4
    EXPECT_EQ(changes(), (std::vector<int64_t>{4 * 3600}));
    shot("cupertino_timer_picker_rtl");
}

TEST_F(CupertinoTimerPickerTest, ValuesAndIntervalsItCannotShowAreBroughtWithin) {
    LogCapture log;
    showPicker(R"(, "mode": "ms", "second_interval": 7)", seconds(2 * 3600));
    EXPECT_TRUE(log.has("second_interval must divide 60, not 7; using 1"));
    EXPECT_TRUE(log.has("is outside 0..3599"));
    ASSERT_EQ(wheels(5).size(), 2u);
    turnWheel(1, 1);  // 59:59 → 59:00, seconds wrap round
    EXPECT_EQ(changes(), (std::vector<int64_t>{59 * 60}));

    sent->messages.clear();
    set(5, Map{{"mode", "hm"}, {"value", seconds(-5)}, {"minute_interval", int64_t(20)}});
    EXPECT_TRUE(log.has("is outside 0..86399"));
    turnWheel(1, -1);  // 0:00 → 0:40
    EXPECT_EQ(changes(), (std::vector<int64_t>{40 * 60}));
    // Hours run out at 23: the last row stays.
    set(5, Map{{"value", "not a duration"}});
    EXPECT_TRUE(log.has("value is not a duration"));
}

}  // namespace
}  // namespace zuna::test
