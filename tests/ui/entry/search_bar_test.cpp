// The search bar and its view: opened by a tap or the keys, typed into,
// closed by the program's choice, Escape or a press outside, with the
// values and events that reach the program.
#include "controls/entry/search_bar_control.h"
#include "ui/boxes/box_fixture.h"
#include "ui/method_call.h"

namespace zuna::test {
namespace {

using Strings = std::vector<std::string>;

class SearchBarTest : public BoxFixture {
protected:
    void showBar(const std::string& props) {
        showInView(R"([{"_c": "SearchBar", "_i": 5, "bar_hint_text": "Search products", "controls": [)"
                   R"({"_c": "Text", "_i": 20, "value": "Apple juice"}, {"_c": "Text", "_i": 21, "value": "Apricots"}])" +
                       props + R"(}, {"_c": "Button", "_i": 6, "content": "Pay", "on_click": true}])",
                   R"("padding": 20, "bgcolor": "#ffffff")");
    }
    SearchBarControl& bar() { return *static_cast<SearchBarControl*>(element(5)); }
    void type(const QString& text) {
        for (const QChar c : text) key(c.toUpper().unicode(), Qt::NoModifier, QString(c));
    }
    Value method(std::string name, Value args = Value()) {
        return call(session().controlIndex().get(5), std::move(name), std::move(args));
    }
};

TEST_F(SearchBarTest, TheViewOpensOverTheBarAndWhatIsTypedIsWrittenBackBeforeItsEvent) {
    showBar(R"(, "capitalization": "characters", "on_change": true, "on_submit": true, "on_tap": true)");
    const QRectF closed = geometry(5);
    click(closed.center());
    ASSERT_NE(bar().view(), nullptr);
    const QRectF view = bar().view()->mapRectToScene(QRectF(QPointF(), bar().view()->size()));
    EXPECT_NEAR(view.top(), closed.top(), 1);
    EXPECT_NEAR(view.left(), closed.left(), 1);
    // The suggestions lie under the header, inside the view.
    const QRectF first = geometry(20);
    EXPECT_GT(first.top(), view.top() + 56);
    EXPECT_TRUE(view.contains(first));
    type("ap");
    key(Qt::Key_Return);
    shot("search_view_open");
    EXPECT_EQ(sent->traffic(5), (Strings{"tap=null", "value=A", "change=A", "value=AP", "change=AP", "value=AP",
                                         "submit=AP"}));
    // The program takes a suggestion: the text becomes the value, the view closes.
    EXPECT_EQ(method("close_view", Value(Map{{"text", "Apricots"}})), Value());
    EXPECT_FALSE(bar().viewOpen());
    EXPECT_EQ(session().controlIndex().get(5)->property("value"), Value("Apricots"));
    shot("search_bar_closed");
}

TEST_F(SearchBarTest, EscapeAndAPressOutsideCloseTheViewAndTheBarKeepsTheFocus) {
    showBar(R"(, "on_tap_outside_view": true, "on_focus": true, "on_blur": true)");
    key(Qt::Key_Tab);
    key(Qt::Key_Return);
    ASSERT_TRUE(bar().viewOpen());
    key(Qt::Key_Escape);
    EXPECT_FALSE(bar().viewOpen());
    EXPECT_EQ(method("open_view"), Value());
    ASSERT_TRUE(bar().viewOpen());
    // The press closes the view and goes no further.
    click(QPointF(700, 560));
    EXPECT_FALSE(bar().viewOpen());
    EXPECT_TRUE(sent->eventsOf(6, "click").empty());
    EXPECT_EQ(sent->traffic(5), (Strings{"focus=null", "tap_outside_view=null"}));
}

TEST_F(SearchBarTest, MethodsAnswerAndAnUnknownOneFails) {
    showBar("");
    // Closing a closed view changes nothing.
    EXPECT_EQ(method("close_view", Value(Map{{"text", "x"}})), Value());
    EXPECT_EQ(session().controlIndex().get(5)->property("value"), Value());
    EXPECT_EQ(method("focus"), Value());
    EXPECT_EQ(method("search"), Value("error: Unknown SearchBar method: search"));
}

}  // namespace
}  // namespace zuna::test
