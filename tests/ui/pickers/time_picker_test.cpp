// TimePicker in a real window: the hour and then the minute set on the
// dial, in 12 or 24 hours, or typed; the time chosen is written back with
// "open" before "change" and "dismiss".

#include "controls/pickers/clock_dial_item.h"
#include "controls/pickers/time_selector_item.h"
#include "picker_fixture.h"

namespace zuna::test {
namespace {

class TimePickerTest : public PickerFixture {
protected:
    void showTime(const std::string& props) {
        showPicker("TimePicker", props, Map{{"value", Value(TimeOfDay{14, 5})}});
    }
    ClockDialItem* dial() const { return find<ClockDialItem>(); }
    void clickDial(ClockDialItem::Unit unit, int value) {
        ClockDialItem* d = dial();
        ASSERT_TRUE(d);
        clickIn(d, d->pointFor(unit, value));
    }
};

TEST_F(TimePickerTest, TheDialSetsTheHourThenTheMinute) {
    using Unit = ClockDialItem::Unit;
    struct Case {
        const char* name;
        std::string props;
        Unit hours;
        int hour;  // as the dial shows it
        TimeOfDay chosen;
    };
    const Case cases[] = {
        // Twelve hours keep the afternoon of 2:05 PM.
        {"h12", R"("hour_format": "h12")", Unit::Hours12, 3, {15, 30}},
        // Twenty-four: the inner ring's hours.
        {"h24", R"("hour_format": "h24")", Unit::Hours24, 19, {19, 30}},
        {"h24_morning", R"("hour_format": "h24")", Unit::Hours24, 7, {7, 30}},
        // The locale's own form: British times have no AM and PM.
        {"system_gb",
         R"("locale": {"language_code": "en", "country_code": "GB"})",
         Unit::Hours24,
         19,
         {19, 30}},
        {"system_us",
         R"("locale": {"language_code": "en", "country_code": "US"})",
         Unit::Hours12,
         3,
         {15, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent->messages.clear();
        showTime(c.props);
        open();
        ASSERT_TRUE(dial());
        EXPECT_EQ(dial()->unit(), c.hours);
        EXPECT_EQ(find<TimeSelectorItem>()->naturalWidth() > 250, c.hours == Unit::Hours12)
            << "AM and PM shown";
        if (c.hours == Unit::Hours12 || c.hour == 19) shot(c.name);
        clickDial(c.hours, c.hour);
        EXPECT_EQ(dial()->unit(), Unit::Minutes) << "the release goes on to the minutes";
        clickDial(Unit::Minutes, 30);
        press("OK");
        waitFade();
        const std::string chosen = Value(c.chosen).toString();
        EXPECT_EQ(
            sent->traffic(20, "value"),
            (std::vector<std::string>{"value=" + chosen, "change=" + chosen, "dismiss=false"}));
        EXPECT_EQ(sent->traffic(20, "open"),
                  (std::vector<std::string>{"open=false", "change=" + chosen, "dismiss=false"}));
    }
}

TEST_F(TimePickerTest, AMAndPMSwitchTheHalfOfTheDay) {
    showTime(R"("hour_format": "h12")");
    open();
    TimeSelectorItem* selector = find<TimeSelectorItem>();
    ASSERT_TRUE(selector);
    clickIn(selector, selector->amRect().center());
    key(Qt::Key_Return);
    waitFade();
    EXPECT_EQ(sent->eventsOf(20, "change"), std::vector<Value>{Value(TimeOfDay{2, 5})});
}

TEST_F(TimePickerTest, TypedTimesAreCheckedBeforeTheyAreChosen) {
    struct Case {
        const char* name;
        const char* format;
        QString hour, minute;
        bool valid;
        TimeOfDay chosen;
    };
    const Case cases[] = {
        {"h24", "h24", "21", "45", true, {21, 45}},
        {"h12_keeps_pm", "h12", "9", "15", true, {21, 15}},
        {"hour_too_big", "h24", "25", "00", false, {}},
        {"minute_too_big", "h12", "9", "60", false, {}},
        {"not_a_number", "h24", "9", "ab", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent->messages.clear();
        showTime(
            std::string(
                R"("entry_mode": "input", "error_invalid_text": "Not a time", "hour_format": ")") +
            c.format + "\"");
        open();
        EXPECT_FALSE(dial());
        replaceText(c.hour);
        key(Qt::Key_Tab);
        replaceText(c.minute);
        key(Qt::Key_Return);
        waitFade();
        if (c.valid) {
            EXPECT_EQ(sent->eventsOf(20, "change"), std::vector<Value>{Value(c.chosen)});
            continue;
        }
        if (std::string(c.name) == "hour_too_big") shot("time_picker_error");
        EXPECT_TRUE(showsText("Not a time"));
        EXPECT_TRUE(sent->eventsOf(20, "dismiss").empty());
        key(Qt::Key_Escape);
        waitFade();
        EXPECT_EQ(sent->traffic(20, "value"),
                  (std::vector<std::string>{"value=" + Value(TimeOfDay{14, 5}).toString(),
                                            "dismiss=true"}));
    }
}

// A time of day that is no time opens the dial on the time now, and a
// cancel hands the program's value back as it was.
TEST_F(TimePickerTest, ATimeOutOfRangeIsKeptAsSentWhenCancelled) {
    showPicker("TimePicker", R"("hour_format": "nonsense")",
               Map{{"value", Value(TimeOfDay{25, 99})}});
    open();
    ASSERT_TRUE(dial());
    key(Qt::Key_Escape);
    waitFade();
    EXPECT_EQ(
        sent->traffic(20, "value"),
        (std::vector<std::string>{"value=" + Value(TimeOfDay{25, 99}).toString(), "dismiss=true"}));
}

// A drag round the face follows the pointer; letting go goes on to the minutes.
TEST_F(TimePickerTest, ADragRoundTheDialFollowsThePointer) {
    using Unit = ClockDialItem::Unit;
    showTime(R"("hour_format": "h12")");
    open();
    ClockDialItem* d = dial();
    ASSERT_TRUE(d);
    drag(*window, d->mapToScene(d->pointFor(Unit::Hours12, 2)),
         d->mapToScene(d->pointFor(Unit::Hours12, 5)));
    settle();
    EXPECT_EQ(d->unit(), Unit::Minutes);
    press("OK");
    waitFade();
    EXPECT_EQ(sent->eventsOf(20, "change"), std::vector<Value>{Value(TimeOfDay{17, 5})});
}

}  // namespace
}  // namespace zuna::test
