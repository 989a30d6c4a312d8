// A scaffold's drawers: opened and closed by the program, closed by the user
// with "dismiss" reported, in views and pagelets.

#include "ui/method_call.h"
#include "support/run_loop.h"
#include "ui/ui_fixture.h"

namespace zuna::test {
namespace {

class DrawersTest : public UiFixture {
protected:
    // A view whose drawer (id 5) is a 300-wide red panel and whose end drawer
    // (id 6) a 200-wide blue one, over a white body.
    void showView(std::string_view extra = "") {
        show(std::string(R"([{"_c": "View", "_i": 3, "route": "/", "bgcolor": "white")") + std::string(extra) +
             R"(, "drawer": {"_c": "Container", "_i": 5, "width": 300, "bgcolor": "red"},
                  "end_drawer": {"_c": "Container", "_i": 6, "width": 200, "bgcolor": "blue"},
                  "controls": [{"_c": "Container", "_i": 4, "height": 50, "bgcolor": "green"}]}])");
    }
    Value method(int64_t id, const char* name) {
        Value result = call(session().controlIndex().get(id), name);
        settleAnimations();
        return result;
    }
    void settleAnimations() {
        runFor(std::chrono::milliseconds(350));
        settle();
    }
    void key(int k) {
        UiFixture::key(k);
        settleAnimations();
    }
    bool shown(int64_t id) const { return host(id) && host(id)->item()->isVisible(); }
    size_t dismissals() const { return sent->events("dismiss").size(); }
};

TEST_F(DrawersTest, MethodsSlideEachDrawerInFromItsEdgeOneAtATime) {
    showView();
    EXPECT_FALSE(shown(5));
    EXPECT_FALSE(shown(6));

    method(3, "show_drawer");
    ASSERT_TRUE(shown(5));
    EXPECT_EQ(geometry(5), QRectF(0, 0, 300, 600));
    QImage image = shot("drawer_open");
    EXPECT_TRUE(sameColor(image.pixelColor(150, 300), QColor(0xf4, 0x43, 0x36)));
    // The scrim darkens the body beside the drawer.
    const QColor dimmed = image.pixelColor(600, 300);
    EXPECT_LT(dimmed.lightness(), 230);
    EXPECT_GT(dimmed.lightness(), 120);

    // Opening the end drawer closes the other.
    method(3, "show_end_drawer");
    EXPECT_FALSE(shown(5));
    EXPECT_EQ(geometry(6), QRectF(600, 0, 200, 600));

    method(3, "close_end_drawer");
    EXPECT_FALSE(shown(6));
    EXPECT_TRUE(sameColor(shot("drawer_closed").pixelColor(600, 300), QColor("white")));
    // The program closed it: nothing is reported.
    EXPECT_EQ(dismissals(), 0u);
}

TEST_F(DrawersTest, TheUsersCloseIsReportedOnTheDrawer) {
    showView();
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"a click on the scrim", [this] { click(QPointF(700, 300)); settleAnimations(); }},
        {"Escape", [this] { key(Qt::Key_Escape); }},
        {"back", [this] { key(Qt::Key_Back); }},
    };
    size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        method(3, "show_drawer");
        ASSERT_TRUE(shown(5));
        c.close();
        EXPECT_FALSE(shown(5));
        ASSERT_EQ(dismissals(), ++expected);
        EXPECT_EQ(sent->messages.back().body.find("target")->asInt(), 5);
    }
    // A click on the body with no drawer open reaches the body, and back with
    // no drawer open is the page's (a single view: not handled).
    key(Qt::Key_Back);
    EXPECT_EQ(dismissals(), expected);
}

TEST_F(DrawersTest, RightToLeftSwapsTheEdges) {
    page()->update(Map{{"rtl", true}}, true);
    showView();
    method(3, "show_drawer");
    EXPECT_EQ(geometry(5), QRectF(500, 0, 300, 600));
    method(3, "show_end_drawer");
    EXPECT_EQ(geometry(6), QRectF(0, 0, 200, 600));
}

TEST_F(DrawersTest, APageletsDrawerStaysWithinIt) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Container", "_i": 4, "height": 100},
        {"_c": "Pagelet", "_i": 7, "height": 300, "width": 400,
         "drawer": {"_c": "Container", "_i": 5, "width": 250, "bgcolor": "red"},
         "content": {"_c": "Container", "_i": 8, "bgcolor": "yellow"}}]}])");
    EXPECT_EQ(call(session().controlIndex().get(7), "show_drawer"), Value());
    settleAnimations();
    const QRectF pagelet = geometry(7);
    EXPECT_EQ(geometry(5), QRectF(pagelet.left(), pagelet.top(), 250, 300));
    EXPECT_TRUE(host(7)->item()->clip());
    call(session().controlIndex().get(7), "close_drawer");
    settleAnimations();
    EXPECT_FALSE(shown(5));
    EXPECT_EQ(dismissals(), 0u);
}

TEST_F(DrawersTest, AMethodWithoutADrawerDoesNothing) {
    show(R"([{"_c": "View", "_i": 3, "controls": []}])");
    // The view's and its body scroller's answers, both nil.
    EXPECT_EQ(method(3, "show_drawer"), Value(List{Value(), Value()}));
    key(Qt::Key_Escape);
    EXPECT_EQ(dismissals(), 0u);
}

}  // namespace
}  // namespace zuna::test
