// DatePicker in a real window: a day clicked or typed and confirmed is
// written back with "open" before "change" and "dismiss"; every way of
// cancelling keeps the value; typed dates that are no dates, or out of
// range, show their error; the locale decides the first day of the week.

#include "controls/pickers/calendar_item.h"
#include "picker_fixture.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

class DatePickerTest : public PickerFixture {
protected:
    // 5 March 2024 chosen, March 2024 to the end of 2024 allowed, in en_US.
    void showMarch(const std::string& more = "") {
        showPicker("DatePicker",
                   R"("locale": {"language_code": "en", "country_code": "US"})" + more,
                   Map{{"value", day(2024, 3, 5)},
                       {"first_date", day(2024, 3, 1)},
                       {"last_date", day(2024, 12, 31)},
                       {"current_date", day(2024, 3, 20)}});
    }
    CalendarItem* calendar() const { return find<CalendarItem>(); }
    void clickDay(QDate d) {
        CalendarItem* c = calendar();
        ASSERT_TRUE(c);
        clickIn(c, c->dayRect(d).center());
    }
};

TEST_F(DatePickerTest, AClickedDayConfirmedIsWrittenBackThenChangedThenDismissed) {
    showMarch();
    LogCapture log;
    open();
    shot("date_picker_open");
    ASSERT_TRUE(calendar());
    EXPECT_TRUE(showsText("Select date"));
    EXPECT_TRUE(showsText("Tue, Mar 5"));
    clickDay(QDate(2024, 3, 14));
    EXPECT_TRUE(showsText("Thu, Mar 14")) << "the header follows the day";
    shot("date_picker_chosen");
    press("OK");
    waitFade();
    const std::string chosen = text(day(2024, 3, 14));
    // Value and open in one write, before the events.
    ASSERT_FALSE(sent->messages.empty());
    EXPECT_EQ(sent->traffic(20, "value"),
              (std::vector<std::string>{"value=" + chosen, "change=" + chosen, "dismiss=false"}));
    EXPECT_EQ(sent->traffic(20, "open"),
              (std::vector<std::string>{"open=false", "change=" + chosen, "dismiss=false"}));
    EXPECT_TRUE(log.has("pickDate() completed"));
    EXPECT_FALSE(calendar()) << "closed";
}

TEST_F(DatePickerTest, DaysOutsideTheAllowedOnesTakeNoClicks) {
    showMarch();
    open();
    CalendarItem* c = calendar();
    ASSERT_TRUE(c);
    // Going back is closed at the first allowed month; a day before it cannot be had.
    EXPECT_EQ(c->state().month, QDate(2024, 3, 1));
    clickIn(c, c->previousRect().center());
    EXPECT_EQ(c->state().month, QDate(2024, 3, 1));
    clickIn(c, c->nextRect().center());
    EXPECT_EQ(c->state().month, QDate(2024, 4, 1));
    clickIn(c, c->previousRect().center());
    key(Qt::Key_Escape);
    waitFade();
    EXPECT_EQ(sent->traffic(20, "value"),
              (std::vector<std::string>{"value=" + text(day(2024, 3, 5)), "dismiss=true"}));
}

TEST_F(DatePickerTest, EveryWayOfCancellingKeepsTheValueAndSendsOnlyDismiss) {
    enum class Way { CancelButton, Escape, Barrier, Program };
    const std::pair<const char*, Way> ways[] = {{"cancel", Way::CancelButton},
                                                {"escape", Way::Escape},
                                                {"barrier", Way::Barrier},
                                                {"program", Way::Program}};
    showMarch();
    for (const auto& [name, way] : ways) {
        SCOPED_TRACE(name);
        sent->messages.clear();
        open();
        clickDay(QDate(2024, 3, 9));  // chosen, then abandoned
        switch (way) {
            case Way::CancelButton:
                press("Cancel");
                break;
            case Way::Escape:
                key(Qt::Key_Escape);
                break;
            case Way::Barrier:
                click(QPointF(10, 590));
                break;
            case Way::Program:
                change(20, R"({"open": false})");
                break;
        }
        waitFade();
        EXPECT_FALSE(calendar());
        EXPECT_TRUE(sent->eventsOf(20, "change").empty());
        EXPECT_EQ(sent->traffic(20, "value"),
                  (std::vector<std::string>{"value=" + text(day(2024, 3, 5)), "dismiss=true"}));
        EXPECT_EQ(sent->traffic(20, "open"),
                  (std::vector<std::string>{"open=false", "dismiss=true"}));
    }
}

// "open" true again on a shown picker does nothing; a picker the user
// closed stays closed through later builds until the program opens it.
TEST_F(DatePickerTest, ARebuildNeverReopensAClosedPicker) {
    showMarch(R"(, "modal": true)");
    open();
    change(20, R"({"open": true, "help_text": "Delivery date"})");
    EXPECT_TRUE(showsText("Delivery date"));
    click(QPointF(10, 590));  // modal: the barrier does nothing
    waitFade();
    EXPECT_TRUE(calendar());
    key(Qt::Key_Escape);
    waitFade();
    change(20, R"({"help_text": "Pick-up date"})");
    waitFade();
    EXPECT_FALSE(calendar());
    EXPECT_EQ(sent->eventsOf(20, "dismiss").size(), 1u);
    open();
    EXPECT_TRUE(calendar());
    EXPECT_TRUE(showsText("Pick-up date"));
}

TEST_F(DatePickerTest, ArrowsMoveTheDayAndEnterConfirms) {
    showMarch();
    open();
    key(Qt::Key_Right);
    key(Qt::Key_Down);
    EXPECT_TRUE(showsText("Wed, Mar 13"));
    key(Qt::Key_Return);
    waitFade();
    EXPECT_EQ(sent->eventsOf(20, "change"), std::vector<Value>{day(2024, 3, 13)});
}

TEST_F(DatePickerTest, TheYearsOpenOnTheChosenYearAndLeadBackToItsMonth) {
    showMarch(R"(, "date_picker_mode": "year")");
    open();
    CalendarItem* c = calendar();
    ASSERT_TRUE(c && c->state().years);
    shot("date_picker_years");
    // Only 2024 is allowed: choosing it shows its March again.
    ASSERT_FALSE(c->yearRect(2024).isEmpty());
    EXPECT_TRUE(c->yearRect(2023).isEmpty());
    clickIn(c, c->yearRect(2024).center());
    EXPECT_FALSE(c->state().years);
    EXPECT_EQ(c->state().month, QDate(2024, 3, 1));
}

TEST_F(DatePickerTest, TypedDatesAreReadInTheLocalesShortFormat) {
    struct Case {
        const char* name;
        const char* locale;
        QString typed;
        const char* error;  // shown under the field; none when chosen
        QDate chosen;
    };
    const Case cases[] = {
        {"us_order", R"({"language_code": "en", "country_code": "US"})", "4/2/2024", nullptr,
         QDate(2024, 4, 2)},
        {"british_order", R"({"language_code": "en", "country_code": "GB"})", "04/02/2024", nullptr,
         QDate(2024, 2, 4)},
        {"german_order", R"({"language_code": "de", "country_code": "DE"})", "14.03.2024", nullptr,
         QDate(2024, 3, 14)},
        {"bad_format",
         R"({"language_code": "en", "country_code": "US"})",
         "14/14/2024",
         "Invalid format.",
         {}},
        {"out_of_range",
         R"({"language_code": "en", "country_code": "US"})",
         "1/1/2025",
         "Out of range.",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent->messages.clear();
        showPicker("DatePicker", std::string(R"("entry_mode": "input", "locale": )") + c.locale,
                   Map{{"value", day(2024, 3, 5)},
                       {"first_date", day(2024, 1, 1)},
                       {"last_date", day(2024, 12, 31)}});
        open();
        EXPECT_TRUE(showsText("Enter Date"));
        replaceText(c.typed);
        key(Qt::Key_Return);
        waitFade();
        if (c.error) {
            shot(c.name);
            EXPECT_TRUE(showsText(QString::fromUtf8(c.error)));
            EXPECT_TRUE(sent->eventsOf(20, "dismiss").empty()) << "still open";
            key(Qt::Key_Escape);
            waitFade();
            EXPECT_EQ(sent->eventsOf(20, "dismiss"), std::vector<Value>{Value(true)});
        } else {
            EXPECT_EQ(sent->eventsOf(20, "change"), std::vector<Value>{startOfLocalDay(c.chosen)});
        }
    }
}

TEST_F(DatePickerTest, TheSwitchStoresTheEntryModeBeforeTellingTheProgram) {
    showMarch();
    open();
    EXPECT_TRUE(calendar());
    // The pencil is the only button in the header: the one left of OK's row is not it.
    const auto pencils = items([](QQuickItem* i) {
        return i->property("text").toString().isEmpty() && i->inherits("QQuickAbstractButton");
    });
    ASSERT_FALSE(pencils.empty());
    QQuickItem* pencil = pencils.front();
    click(pencil->mapToScene(QPointF(pencil->width() / 2, pencil->height() / 2)));
    EXPECT_EQ(
        sent->traffic(20, "entry_mode"),
        (std::vector<std::string>{"entry_mode=input", "entry_mode_change={entry_mode: input}"}));
    EXPECT_FALSE(calendar());
    EXPECT_TRUE(showsText("03/05/2024")) << "the field starts with the day chosen";
    shot("date_picker_input");
}

// Sunday first in the United States, Monday in Britain and Germany:
// 1 March 2024, a Friday, stands in the sixth column or the fifth. The
// header writes the day in the locale's order and names.
TEST_F(DatePickerTest, TheLocaleDecidesTheFirstDayOfTheWeekAndTheHeader) {
    struct Case {
        const char* locale;
        int column;
        QString headline;
    };
    const Case cases[] = {
        {R"({"language_code": "en", "country_code": "US"})", 5, "Tue, Mar 5"},
        {R"({"language_code": "en", "country_code": "GB"})", 4, "Tue, 5 Mar"},
        {R"({"language_code": "de", "country_code": "DE"})", 4,
         QString::fromUtf8("Di., 5. M\u00e4rz")},
    };
    for (const auto& [locale, column, headline] : cases) {
        SCOPED_TRACE(locale);
        showPicker("DatePicker", std::string(R"("locale": )") + locale,
                   Map{{"value", day(2024, 3, 5)}});
        open();
        CalendarItem* c = calendar();
        ASSERT_TRUE(c);
        EXPECT_EQ(int(c->dayRect(QDate(2024, 3, 1)).left() / 48), column);
        EXPECT_TRUE(showsText(headline)) << headline.toStdString();
        if (column == 4) shot("date_picker_monday_first");
        key(Qt::Key_Escape);
        waitFade();
    }
}

// A value of the wrong kind, bounds the wrong way round and a broken
// locale: the picker still opens on a month it can choose from.
TEST_F(DatePickerTest, BadValuesFromTheProgramStillGiveAPickerThatWorks) {
    showPicker("DatePicker", R"("value": "2024-03-05", "locale": {"language_code": 5})",
               Map{{"first_date", day(2024, 1, 1)}, {"last_date", day(2023, 6, 1)}});
    open();
    CalendarItem* c = calendar();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->state().month, QDate(2024, 1, 1));
    clickDay(QDate(2024, 1, 1));
    key(Qt::Key_Return);
    waitFade();
    EXPECT_EQ(sent->eventsOf(20, "change"), std::vector<Value>{day(2024, 1, 1)});
}

// The program drops an open picker from the page: its dialog goes with it.
TEST_F(DatePickerTest, APickerRemovedWhileOpenTakesItsDialogAlong) {
    showMarch();
    open();
    ASSERT_TRUE(calendar());
    change(9, R"({"controls": []})");
    waitFade();
    EXPECT_FALSE(calendar());
    click(QPointF(55, 40));  // the page takes presses again
    EXPECT_TRUE(sent->eventsOf(20, "dismiss").empty());
}

}  // namespace
}  // namespace zuna::test
