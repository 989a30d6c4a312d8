// The drop-downs and the auto-complete field: their menus opened, scrolled
// and chosen from with the pointer and the keys, and the values and events
// that reach the program.
#include "controls/entry/auto_complete_control.h"
#include "ui/boxes/box_fixture.h"
#include "ui/menu_probe.h"

namespace zuna::test {
namespace {

using Strings = std::vector<std::string>;

// Joins DropdownOption controls into a comma-separated JSON list, numbering their ids up from
// firstId and giving each the text of its key plus " label", with on_click on. For example,
// options({"a", "b", "c"}) gives ids 20, 21 and 22, so option "c" is control 22.
std::string options(std::initializer_list<const char*> keys, int firstId = 20) {
    std::string out;
    int id = firstId;
    for (const char* key : keys) {
        if (!out.empty()) out += ",";
        out += R"({"_c": "DropdownOption", "_i": )" + std::to_string(id++) + R"(, "key": ")" + key + R"(", "text": ")" +
               std::string(key) + R"( label", "on_click": true})";
    }
    return out;
}

class DropdownTest : public BoxFixture {
protected:
    // Wraps the single control in a Column with id 4, on a white page with 20 px of padding.
    void showOne(const std::string& control) {
        showInView(R"([{"_c": "Column", "_i": 4, "controls": [)" + control + "]}]",
                   R"("padding": 20, "bgcolor": "#ffffff")");
    }
    // Gives nullptr while no menu is open, which is how the tests check that a menu has closed.
    QQuickItem* menu() { return openMenu(*window); }
    QRectF menuRect() { return openMenuRect(*window); }
    // The middle of a row of the open menu (rows are 48 high under an 8-px padding).
    QPointF row(int index) { return menuRect().topLeft() + QPointF(40, 8 + 48 * index + 24); }
    // Sends each character as a key whose code is the upper-case character's code point, with the
    // character itself as the key's text. So "an" becomes Key_A with text "a", then Key_N with
    // text "n".
    void type(const QString& text) {
        for (const QChar c : text) key(c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }
    // Walks the control's item tree depth first, using an explicit stack. It returns the text of
    // the first item whose class name starts with QQuickTextInput, or an empty string if there is
    // none.
    QString fieldText(int64_t id) {
        std::vector<QQuickItem*> todo{host(id)->item()};
        while (!todo.empty()) {
            QQuickItem* item = todo.back();
            todo.pop_back();
            if (QByteArray(item->metaObject()->className()).startsWith("QQuickTextInput"))
                return item->property("text").toString();
            for (QQuickItem* child : item->childItems()) todo.push_back(child);
        }
        return {};
    }
};

TEST_F(DropdownTest, ClassicButtonOpensOverItselfAndAChoiceIsWrittenBackBeforeChange) {
    // Room above the button for the rows before the chosen one.
    showInView(R"([{"_c": "DropdownM2", "_i": 5, "value": "b", "on_change": true, "on_click": true, "options": [)" +
                   options({"a", "b", "c"}) + "]}]",
               R"("padding": 200, "bgcolor": "#ffffff")");
    EXPECT_EQ(menu(), nullptr);
    click(in(5, 40, 28));
    ASSERT_NE(menu(), nullptr);
    shot("dropdown_m2_open");
    // The chosen row ("b", the second) lies over the button.
    const QRectF button = geometry(5);
    // row(1) is the middle of the second row, menu top + 8 + 48 + 24 = top + 80. It must sit
    // within 2 px of the button's centre, so the current value "b" lies over the button.
    EXPECT_NEAR(row(1).y(), button.center().y(), 2);
    click(row(2));
    EXPECT_EQ(menu(), nullptr);
    // The new value is written back before the change event that carries it.
    EXPECT_EQ(sent->traffic(5), (Strings{"click=null", "value=c", "change=c"}));
    EXPECT_EQ(sent->eventsOf(22, "click").size(), 1u);  // the option's own click
}

TEST_F(DropdownTest, KeysOpenMoveChooseAndEscapeLeavesTheValue) {
    showOne(R"({"_c": "DropdownM2", "_i": 5, "value": "a", "on_change": true, "options": [)" +
            options({"a", "b", "c"}) + "]}");
    key(Qt::Key_Tab);
    // Tab gives the button the focus, and Space opens its menu.
    key(Qt::Key_Space);
    ASSERT_NE(menu(), nullptr);
    key(Qt::Key_Escape);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_TRUE(sent->eventsOf(5, "change").empty());
    // The focus came back to the button: the keys open it again.
    key(Qt::Key_Down);
    ASSERT_NE(menu(), nullptr);
    // The reopened menu starts on the current value "a", so two Downs reach "c".
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(sent->traffic(5), (Strings{"value=c", "change=c"}));
}

TEST_F(DropdownTest, MenuChoiceFillsTheFieldAndAValueNamingNoOptionClearsIt) {
    // An option with only a key shows the key.
    showOne(R"({"_c": "Dropdown", "_i": 5, "on_select": true, "options": [)" + options({"a", "b"}) +
            R"(, {"_c": "DropdownOption", "_i": 30, "key": "k"}]})");
    click(in(5, 40, 28));
    ASSERT_NE(menu(), nullptr);
    // Under the field, its start edge on the field's.
    EXPECT_NEAR(menuRect().top(), geometry(5).bottom(), 1);
    EXPECT_NEAR(menuRect().left(), geometry(5).left(), 1);
    shot("dropdown_open");
    click(row(2));
    // This control sends select, not change, after the value.
    EXPECT_EQ(sent->traffic(5), (Strings{"value=k", "select=k"}));
    EXPECT_EQ(fieldText(5), "k");
    change(5, R"({"value": "b"})");
    EXPECT_EQ(fieldText(5), "b label");
    // A value that names no option's key empties the field. Neither value set by the program sends
    // text_change.
    change(5, R"({"value": "nothing"})");
    EXPECT_EQ(fieldText(5), "");
    EXPECT_EQ(sent->eventsOf(5, "text_change").size(), 0u);
}

TEST_F(DropdownTest, TypingIntoAnEditableMenuFiltersItAndEnterTakesTheMatch) {
    showOne(R"({"_c": "Dropdown", "_i": 5, "editable": true, "enable_filter": true, "on_select": true,)"
            R"( "on_text_change": true, "options": [)" + options({"apple", "banana", "cherry"}) + "]}");
    click(in(5, 40, 28));
    // Each typed letter updates the filter, and the menu is open once "an" is in.
    type("an");
    ASSERT_NE(menu(), nullptr);
    // Only "banana label" has "an" in it.
    EXPECT_NEAR(menuRect().height(), 48 + 16, 1);
    key(Qt::Key_Return);
    // Each keystroke reports text and then text_change. Return reports only select, with the
    // matched option's key.
    EXPECT_EQ(sent->traffic(5, "text"), (Strings{"text=a", "text_change=a", "text=an", "text_change=an", "select=banana"}));
    EXPECT_EQ(fieldText(5), "banana label");
}

TEST_F(DropdownTest, ALongMenuStaysInTheWindowAndScrollsToTheHighlightedRow) {
    std::string many;
    // Forty options, with ids 100 to 139, are too many for the window, so the menu has to be
    // limited.
    for (int i = 0; i < 40; ++i) {
        if (i) many += ",";
        many += R"({"_c": "DropdownOption", "_i": )" + std::to_string(100 + i) + R"(, "key": "item )" +
                std::to_string(i) + R"("})";
    }
    showOne(R"({"_c": "DropdownM2", "_i": 5, "on_change": true, "options": [)" + many + "]}");
    click(in(5, 40, 28));
    ASSERT_NE(menu(), nullptr);
    const QRectF open = menuRect();
    // The menu keeps an 8 px margin inside both window edges, allowing half a pixel of rounding.
    EXPECT_GE(open.top(), 8 - 0.5);
    EXPECT_LE(open.bottom(), window->height() - 8 + 0.5);
    shot("dropdown_long");
    // End highlights the last row, "item 39", even though it starts out scrolled off.
    key(Qt::Key_End);
    key(Qt::Key_Return);
    EXPECT_EQ(sent->traffic(5), (Strings{"value=item 39", "change=item 39"}));
}

TEST_F(DropdownTest, APressOutsideTheMenuClosesItAndReachesNothingElse) {
    showOne(R"({"_c": "DropdownM2", "_i": 5, "on_change": true, "options": [)" + options({"a"}) +
            R"(]}, {"_c": "Button", "_i": 6, "content": "Pay", "on_click": true})");
    click(in(5, 40, 28));
    ASSERT_NE(menu(), nullptr);
    // This press lands on the Pay button's centre, but it only closes the menu and is not passed
    // on.
    click(geometry(6).center());
    EXPECT_EQ(menu(), nullptr);
    EXPECT_TRUE(sent->eventsOf(6, "click").empty());
    EXPECT_TRUE(sent->eventsOf(5, "change").empty());
}

TEST(AutoCompleteSuggestions, KeysAndValuesStandInForEachOtherAndMatchIgnoresCase) {
    const Value list = Value(List{Value(Map{{"key", "Apple"}, {"value", ""}}), Value(Map{{"value", "Pineapple"}}),
                                  Value(Map{{"key", ""}, {"value", ""}}), Value("junk"),
                                  Value(Map{{"key", "pear"}, {"value", "Pear"}})});
    // An entry with an empty value takes its key as the value, and one with no key takes its value
    // as the key. The all-empty entry and the bare string are dropped, leaving 3. The pear entry
    // keeps its place in the source list, index 4.
    const auto all = AutoCompleteControl::suggestionsOf(list);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].value, "Apple");
    EXPECT_EQ(all[1].key, "Pineapple");
    EXPECT_EQ(all[2].index, 4u);
    // "app" is found inside both "Apple" and "Pineapple" regardless of letter case. An empty query
    // matches nothing.
    const auto found = AutoCompleteControl::matching(all, "app");
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].key, "Apple");
    EXPECT_EQ(found[1].key, "Pineapple");
    EXPECT_TRUE(AutoCompleteControl::matching(all, "").empty());
}

TEST_F(DropdownTest, AutoCompleteOffersWhatMatchesAndEnterTakesTheFirst) {
    showOne(R"({"_c": "AutoComplete", "_i": 5, "on_change": true, "on_select": true, "suggestions": [)"
            R"({"key": "apple", "value": "Apple"}, {"key": "pineapple", "value": "Pineapple"},)"
            R"({"key": "pear", "value": "Pear"}]})");
    click(in(5, 40, 28));
    type("app");
    ASSERT_NE(menu(), nullptr);
    // Two matching rows: 2 × 48 + 16 = 112.
    EXPECT_NEAR(menuRect().height(), 2 * 48 + 16, 1);
    shot("autocomplete_open");
    // Down moves from the first offered row to the second, "Pineapple".
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(fieldText(5), "Pineapple");
    const auto selects = sent->eventsOf(5, "select");
    ASSERT_EQ(selects.size(), 1u);
    // The select event carries the row's index among the matches and the whole suggestion.
    EXPECT_EQ(selects[0].toString(), Value(Map{{"index", int64_t(1)}, {"selection", Value(Map{{"key", "pineapple"}, {"value", "Pineapple"}})}}).toString());
    // This count is taken here so the value set next by the program can be shown to add no change.
    EXPECT_EQ(sent->eventsOf(5, "change").size(), 3u);
    // The program's value goes into the field without a change.
    change(5, R"({"value": "pe"})");
    EXPECT_EQ(fieldText(5), "pe");
    EXPECT_EQ(sent->eventsOf(5, "change").size(), 3u);
}

}  // namespace
}  // namespace zuna::test
