// The text field: its value round trip, edit rules, Enter rules, focus,
// selection, password, frame and bad input, typed into a real window.
#include "controls/entry/text_editor.h"
#include "ui/boxes/box_fixture.h"
#include "ui/method_call.h"
#include "utils/theme/theme.h"

namespace zuna::test {
namespace {

using Strings = std::vector<std::string>;

// Each test builds its fields inside one Column (id 4) and then drives them with real clicks and
// key presses. It reads back what the editor item shows and what the client sent in `sent`.
class TextFieldTest : public BoxFixture {
protected:
    // The controls go in as raw JSON array items, so several fields can be given at once with
    // commas. Passing an empty string leaves the column empty, which removes every field.
    void showFields(const std::string& controls) {
        showInView(R"([{"_c": "Column", "_i": 4, "spacing": 10, "controls": [)" + controls + "]}]",
                   R"("padding": 20, "bgcolor": "#ffffff")");
    }
    // Each character as the keyboard sends it.
    void type(const QString& text) {
        // Each character is sent as the key code of its upper-case form with the character itself
        // as text, so 'a' goes as Qt key A with text "a", and no modifier is sent even for
        // capitals.
        for (const QChar c : text) key(c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }
    // The press lands 30 px in from the left and 28 px down from the field's top left; 28 is also
    // the height the frame test samples as the field's middle row.
    void focusField(int64_t id) { click(in(id, 30, 28)); }
    // This is a depth-first walk from the field's host item that returns the first item whose
    // class is a Qt text input or text edit. It returns nullptr when there is none, and the
    // helpers below dereference the result, so they need a field that has an editor.
    QQuickItem* editorOf(int64_t id) {
        // The editor is the only text input or edit under the field.
        std::vector<QQuickItem*> todo{host(id)->item()};
        while (!todo.empty()) {
            QQuickItem* item = todo.back();
            todo.pop_back();
            // startsWith rather than equality so that QML-derived classes, whose names carry a
            // suffix after the base name, still match.
            const QByteArray name = item->metaObject()->className();
            if (name.startsWith("QQuickTextInput") || name.startsWith("QQuickTextEdit")) return item;
            for (QQuickItem* child : item->childItems()) todo.push_back(child);
        }
        return nullptr;
    }
    QString shown(int64_t id) { return editorOf(id)->property("text").toString(); }
    int caret(int64_t id) { return editorOf(id)->property("cursorPosition").toInt(); }
};

// Typing "ab" sends a value write before each change event. Setting the text the field already
// holds leaves the caret where the user put it, while any other text moves the caret to its end.
TEST_F(TextFieldTest, TypingWritesEachTextBackBeforeItsChangeAndTheProgramsEchoKeepsTheCaret) {
    showFields(R"({"_c": "TextField", "_i": 5, "on_change": true})");
    focusField(5);
    type("ab");
    // Each character sends the value first and the change second, and the pair is repeated with
    // the whole text so far.
    EXPECT_EQ(sent->traffic(5), (Strings{"value=a", "change=a", "value=ab", "change=ab"}));
    key(Qt::Key_Left);
    // The program setting what was typed changes nothing; another text puts
    // the caret at its end.
    change(5, R"({"value": "ab"})");
    // The caret went from 2 to 1 with Left, and the echoed "ab" did not move it back to the end.
    EXPECT_EQ(caret(5), 1);
    change(5, R"({"value": "abcd"})");
    EXPECT_EQ(shown(5), "abcd");
    EXPECT_EQ(caret(5), 4);
    // Values set by the program raise no change event, so only the two typed characters count.
    EXPECT_EQ(sent->eventsOf(5, "change").size(), 2u);
}

TEST_F(TextFieldTest, EditRulesFilterCapitaliseAndLimitWhatIsTyped) {
    struct Case {
        const char* props;
        QString typed;
        QString shown;
        size_t changes;
    };
    // In the word case, "ab  cd" is six keys but shows "Ab Cd" after five changes, so one of the
    // two spaces is never written. In the length cases the fourth key of "abcd" is refused,
    // leaving 3 changes, and in the last case the filter refuses "B", so only "a" is written.
    const Case cases[] = {
        {R"("input_filter": {"regex_string": "^[0-9]*$"})", "1a2", "12", 2},
        {R"("capitalization": "words")", "ab  cd", "Ab Cd", 5},
        {R"("capitalization": "characters")", "ab", "AB", 2},
        {R"("capitalization": "sentences")", "a. b", "A. B", 4},
        {R"("max_length": 3)", "abcd", "abc", 3},
        {R"("max_length": 3, "multiline": true)", "abcd", "abc", 3},
        {R"("input_filter": {"regex_string": "^[a-z]*$"}, "multiline": true)", "aB", "a", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        // Messages are cleared so that each case counts only its own change events.
        sent->messages.clear();
        showFields(std::string(R"({"_c": "TextField", "_i": 5, "on_change": true, )") + c.props + "}");
        focusField(5);
        type(c.typed);
        EXPECT_EQ(shown(5), c.shown);
        EXPECT_EQ(sent->eventsOf(5, "change").size(), c.changes);
        // The last change event always carries the final shown text, including when a key was
        // refused or capitalised.
        EXPECT_EQ(sent->eventsOf(5, "change").back(), Value(c.shown.toStdString()));
        // Emptying the column drops field 5, so the next case builds a fresh field under the same
        // id.
        showFields("");
    }
}

TEST_F(TextFieldTest, EnterSubmitsOneLineAndShiftEnterBreaksTheLineInShiftEnterMode) {
    showFields(R"({"_c": "TextField", "_i": 5, "on_submit": true, "value": "12"},
                  {"_c": "TextField", "_i": 6, "on_submit": true, "on_change": true, "shift_enter": true},
                  {"_c": "TextField", "_i": 7, "on_submit": true, "multiline": true})");
    focusField(5);
    key(Qt::Key_Return);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    // Return and keypad Enter each submit once, and each submit carries the field's value, "12".
    EXPECT_EQ(sent->eventsOf(5, "submit"), (std::vector<Value>{Value("12"), Value("12")}));

    focusField(6);
    type("a");
    // In shift_enter mode, Shift+Return with text "\r" inserts a line break instead of submitting.
    key(Qt::Key_Return, Qt::ShiftModifier, "\r");
    type("b");
    key(Qt::Key_Return);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(shown(6), "a\nb");
    // Here both submits carry a null value, not the text "a\nb".
    EXPECT_EQ(sent->eventsOf(6, "submit"), (std::vector<Value>{Value(), Value()}));

    // A plain multi-line field takes Enter as a line break.
    focusField(7);
    // Without shift_enter, a multi-line field turns Return into "\n" and sends no submit.
    key(Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(shown(7), "\n");
    EXPECT_TRUE(sent->eventsOf(7, "submit").empty());
}

TEST_F(TextFieldTest, FocusComesFromTokensTheMethodTabAndClicksAndTapsOutsideAreReported) {
    showFields(R"({"_c": "TextField", "_i": 5, "on_focus": true, "on_blur": true, "on_tap_outside": true,
                   "on_click": true},
                  {"_c": "TextField", "_i": 6, "on_focus": true})");
    // Focus and blur are set as numbered properties; a new number, 2, is used to focus again after
    // the blur.
    change(5, R"({"focus": 1})");
    EXPECT_TRUE(editorOf(5)->hasActiveFocus());
    change(5, R"({"blur": 1})");
    EXPECT_FALSE(editorOf(5)->hasActiveFocus());
    change(5, R"({"focus": 2})");
    EXPECT_TRUE(editorOf(5)->hasActiveFocus());
    // Tab moves the keyboard focus from field 5 to field 6.
    key(Qt::Key_Tab);
    EXPECT_TRUE(editorOf(6)->hasActiveFocus());
    // The focus method answers with a null value and takes the focus back from field 6.
    EXPECT_EQ(call(session().controlIndex().get(5), "focus"), Value());
    EXPECT_TRUE(editorOf(5)->hasActiveFocus());
    // A press outside the field (which keeps the focus), then one on its frame.
    click(QPointF(700, 500));
    click(in(5, 5, 5));
    EXPECT_EQ(sent->eventsOf(5, "tap_outside").size(), 1u);
    EXPECT_EQ(sent->eventsOf(5, "click").size(), 1u);
    // Field 5 was focused three times: by token 1, by token 2 and by the method call. The press on
    // its own frame does not add a fourth.
    EXPECT_EQ(sent->eventsOf(5, "focus").size(), 3u);
    EXPECT_EQ(sent->eventsOf(6, "focus").size(), 1u);
    // A method the field does not have is answered with an error text naming the method, not with
    // a null value.
    EXPECT_EQ(call(session().controlIndex().get(5), "scroll"), Value("error: Unknown TextField method: scroll"));
}

TEST_F(TextFieldTest, SelectionGoesBothWays) {
    showFields(R"({"_c": "TextField", "_i": 5, "value": "hello", "on_selection_change": true,
                   "selection": {"base_offset": 4, "extent_offset": 1}})");
    // With base 4 and extent 1 the selection runs backwards over indices 1 to 4, which is "ell",
    // and the caret sits at the extent.
    EXPECT_EQ(editorOf(5)->property("selectedText").toString(), "ell");
    EXPECT_EQ(caret(5), 1);
    focusField(5);
    key(Qt::Key_A, Qt::ControlModifier);
    const auto reported = sent->eventsOf(5, "selection_change");
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back().map().find("selected_text")->text(), "hello");
    // The sent selection traffic is filtered here; the next-to-last entry is the selection write
    // that precedes the last selection_change event and holds the same selection.
    const Strings traffic = sent->traffic(5, "selection");
    ASSERT_GE(traffic.size(), 2u);
    EXPECT_EQ(traffic[traffic.size() - 2], "selection=" + reported.back().map().find("selection")->toString());
}

TEST_F(TextFieldTest, ThePasswordEyeShowsAndHidesTheText) {
    showFields(R"({"_c": "TextField", "_i": 5, "value": "1234", "password": true, "can_reveal_password": true})");
    QQuickItem* editor = editorOf(5);
    // The password field hides each of the four characters behind a U+2022 bullet.
    EXPECT_EQ(editor->property("displayText").toString(), QString(4, QChar(0x2022)));
    const QRectF field = geometry(5);
    // The eye is pressed 24 px in from the field's right edge on the middle row; a second press on
    // it hides the text again.
    click(QPointF(field.right() - 24, field.top() + 28));
    EXPECT_EQ(editor->property("displayText").toString(), "1234");
    click(QPointF(field.right() - 24, field.top() + 28));
    EXPECT_EQ(editor->property("displayText").toString(), QString(4, QChar(0x2022)));
}

TEST_F(TextFieldTest, TheFrameTakesTheThemesColoursByState) {
    showFields(R"({"_c": "TextField", "_i": 5, "label": "Name"},
                  {"_c": "TextField", "_i": 6, "error": "Required"},
                  {"_c": "TextField", "_i": 7, "filled": true},
                  {"_c": "TextField", "_i": 8, "border_color": "#00ff00", "border_width": 3})");
    // With only a label set, the field takes a width of 300.
    EXPECT_EQ(geometry(5).width(), 300);
    QImage image = shot("text_field_frames");
    const double mid = 28;
    // The outline is sampled at x 0 and the green border at x 1, since the 3 px border covers x 1.
    // The filled field's colour is sampled at x 150, inside the field. The theme colours are
    // allowed a tolerance of 40.
    EXPECT_TRUE(sameColor(image.pixelColor(in(5, 0, mid).toPoint()), role(5, ColorRole::Outline), 40));
    EXPECT_TRUE(sameColor(image.pixelColor(in(6, 0, mid).toPoint()), role(6, ColorRole::Error), 40));
    EXPECT_TRUE(sameColor(image.pixelColor(in(7, 150, mid).toPoint()), role(7, ColorRole::SurfaceContainerHighest)));
    EXPECT_TRUE(sameColor(image.pixelColor(in(8, 1, mid).toPoint()), QColor(0, 255, 0)));
    // Focused: the primary colour, two wide.
    focusField(5);
    image = shot("text_field_focused");
    // When focused, the border is two wide, so x 1 falls inside it.
    EXPECT_TRUE(sameColor(image.pixelColor(in(5, 1, mid).toPoint()), role(5, ColorRole::Primary), 40));
}

TEST_F(TextFieldTest, ADisabledFieldTakesNeitherFocusNorText) {
    showFields(R"({"_c": "TextField", "_i": 5, "value": "x", "disabled": true, "on_change": true,
                   "on_focus": true})");
    focusField(5);
    type("a");
    EXPECT_EQ(shown(5), "x");
    // Neither the click nor the keys send anything at all, not even a focus event.
    EXPECT_TRUE(sent->traffic(5).empty());
}

TEST_F(TextFieldTest, SeveralLinesGrowUpToMaxLinesThenScroll) {
    showFields(R"({"_c": "TextField", "_i": 5, "multiline": true, "max_lines": 3})");
    const double one = geometry(5).height();
    change(5, R"({"value": "1\n2"})");
    const double two = geometry(5).height();
    change(5, R"({"value": "1\n2\n3\n4\n5"})");
    const double many = geometry(5).height();
    EXPECT_GT(two, one);
    // One line to two grows the field by one line step; five lines stop at max_lines 3, so the
    // growth from two to many also stays within 1 px of one step.
    EXPECT_NEAR(many - two, two - one, 1);
}

TEST_F(TextFieldTest, PropertiesOfTheWrongKindFallBackToTheirDefaults) {
    showFields(R"({"_c": "TextField", "_i": 5, "max_lines": "many", "multiline": "yes",
                   "input_filter": {"regex_string": "(["}, "selection": {"base_offset": -5, "extent_offset": 1e9}})");
    EXPECT_EQ(shown(5), "");
    focusField(5);
    type("a(");
    // The pattern that does not compile filters nothing, so "(" is accepted.
    EXPECT_EQ(shown(5), "a(");
}

}  // namespace
}  // namespace zuna::test
