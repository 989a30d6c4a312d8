// DateRangePicker in a real window: two clicks give the range, Save writes
// start, end and "open" back together before "change" and "dismiss"; typed
// ranges whose end lies before the start are refused.

#include "controls/pickers/calendar_item.h"
#include "picker_fixture.h"

namespace zuna::test {
namespace {

// Every test here starts from an en_US range of 5 to 7 March 2024, with all of 2024 allowed.
class DateRangePickerTest : public PickerFixture {
protected:
    void showRange(const std::string& more = "") {
        showPicker("DateRangePicker",
                   R"("locale": {"language_code": "en", "country_code": "US"})" + more,
                   Map{{"start_value", day(2024, 3, 5)},
                       {"end_value", day(2024, 3, 7)},
                       {"first_date", day(2024, 1, 1)},
                       {"last_date", day(2024, 12, 31)}});
    }
    // ASSERT_TRUE here returns only from this helper, so a missing calendar fails the test but
    // does not stop it.
    void clickDay(QDate d) {
        CalendarItem* c = find<CalendarItem>();
        ASSERT_TRUE(c);
        clickIn(c, c->dayRect(d).center());
    }
};

TEST_F(DateRangePickerTest, TwoClicksMakeTheRangeThatSaveWritesBack) {
    showRange();
    open();
    EXPECT_TRUE(showsText("Mar 5 \u2013 Mar 7"));
    // A click while a full range is shown starts a new one and leaves its end open.
    clickDay(QDate(2024, 3, 11));
    EXPECT_TRUE(showsText("Mar 11 \u2013 End date")) << "a new range starts";
    clickDay(QDate(2024, 3, 15));
    EXPECT_TRUE(showsText("Mar 11 \u2013 Mar 15"));
    shot("date_range_chosen");
    press("Save");
    waitFade();
    // Save writes each property once and the events follow it: "change" carries null and "dismiss"
    // false; with() puts the property's own write in front.
    const std::vector<std::string> written{"change=null", "dismiss=false"};
    auto with = [&](std::string first) {
        std::vector<std::string> all{std::move(first)};
        all.insert(all.end(), written.begin(), written.end());
        return all;
    };
    EXPECT_EQ(sent->traffic(20, "start_value"), with("start_value=" + text(day(2024, 3, 11))));
    EXPECT_EQ(sent->traffic(20, "end_value"), with("end_value=" + text(day(2024, 3, 15))));
    EXPECT_EQ(sent->traffic(20, "open"), with("open=false"));
}

TEST_F(DateRangePickerTest, ADayBeforeTheStartStartsAgain) {
    showRange();
    open();
    // A click on 10 March, before the pending start of 20 March, becomes the new start instead of
    // a reversed range.
    clickDay(QDate(2024, 3, 20));
    clickDay(QDate(2024, 3, 10));
    EXPECT_TRUE(showsText("Mar 10 \u2013 End date"));
    clickDay(QDate(2024, 3, 10));
    EXPECT_TRUE(showsText("Mar 10 \u2013 Mar 10")) << "a range of one day";
    key(Qt::Key_Escape);
    waitFade();
    // Escape throws the choice away: start_value comes back as 5 March, followed by a dismiss of
    // true.
    EXPECT_EQ(sent->traffic(20, "start_value"),
              (std::vector<std::string>{"start_value=" + text(day(2024, 3, 5)), "dismiss=true"}));
}

TEST_F(DateRangePickerTest, TypedRangesAreCheckedBeforeSaving) {
    showRange(R"(, "entry_mode": "input")");
    open();
    shot("date_range_input");
    replaceText("3/20/2024");
    // Tab moves from the start field to the end field, where the later typing goes.
    key(Qt::Key_Tab);
    replaceText("3/12/2024");
    key(Qt::Key_Return);
    // An end of 12 March before a start of 20 March is refused and the dialog stays open, with no
    // dismiss sent.
    EXPECT_TRUE(showsText("Invalid range."));
    EXPECT_TRUE(sent->eventsOf(20, "dismiss").empty());
    replaceText("3/22/2024");
    key(Qt::Key_Return);
    waitFade();
    EXPECT_EQ(sent->traffic(20, "end_value"),
              (std::vector<std::string>{"end_value=" + text(day(2024, 3, 22)), "change=null",
                                        "dismiss=false"}));
    EXPECT_EQ(sent->traffic(20, "start_value").front(), "start_value=" + text(day(2024, 3, 20)));
}

}  // namespace
}  // namespace zuna::test
