// Views as a navigation stack: back, "view_pop", confirming a pop, the
// page's overlay on the top view, and the page's keyboard events.

#include <QCoroTask>
#include <QGuiApplication>
#include <QKeyEvent>

#include "ui/ui_fixture.h"

namespace zuna::test {
namespace {

class NavigationTest : public UiFixture {
protected:
    void back() { key(Qt::Key_Left, Qt::AltModifier); }
    bool shown(int64_t id) const { return host(id) && host(id)->item() && host(id)->item()->isVisible(); }

    void answer(int64_t view, bool shouldPop) {
        bool done = false;
        call(session().controlIndex().get(view), Value(Map{{"should_pop", shouldPop}}), done);
        runUntil([&] { return done; });
        settle();
    }

private:
    static QCoro::Task<void> call(ControlPtr view, Value args, bool& done) {
        co_await view->invokeMethod(std::string("confirm_pop"), std::move(args), Duration{5'000'000});
        done = true;
    }
};

TEST_F(NavigationTest, BackPopsTheTopViewAtOnceAndReportsItOnce) {
    show(R"([{"_c": "View", "_i": 3, "route": "/"}, {"_c": "View", "_i": 4, "route": "/b"}])");
    EXPECT_TRUE(shown(4));
    EXPECT_FALSE(shown(3));
    // The first views appear without a transition.
    EXPECT_EQ(host(4)->item()->opacity(), 1.0);

    back();
    EXPECT_TRUE(shown(3));
    EXPECT_EQ(host(4), nullptr);
    back();  // the program has not answered yet: nothing more for /b
    EXPECT_EQ(sent->events("view_pop"), std::vector<Value>{lit(R"({"route": "/b"})")});

    // The program removes /b, later shows a new view with that route: it
    // can be popped and reported again, and it moves in.
    show(R"([{"_c": "View", "_i": 3, "route": "/"}])");
    show(R"([{"_c": "View", "_i": 3, "route": "/"}, {"_c": "View", "_i": 5, "route": "/b"}])");
    EXPECT_LT(host(5)->item()->opacity(), 1.0);
    EXPECT_TRUE(runUntil([&] { return host(5)->item()->opacity() == 1.0; }));
    back();
    EXPECT_EQ(sent->events("view_pop").size(), 2u);
}

TEST_F(NavigationTest, ViewWithoutRouteIsNamedByItsId) {
    show(R"([{"_c": "View", "_i": 3}, {"_c": "View", "_i": 4}])");
    back();
    EXPECT_EQ(sent->events("view_pop"), std::vector<Value>{lit(R"({"route": "4"})")});
}

TEST_F(NavigationTest, ConfirmPopAsksTheProgramFirst) {
    show(R"([{"_c": "View", "_i": 3, "route": "/"},
             {"_c": "View", "_i": 4, "route": "/edit", "can_pop": false, "on_confirm_pop": true}])");
    back();
    EXPECT_EQ(sent->events("confirm_pop").size(), 1u);
    answer(4, false);
    EXPECT_TRUE(shown(4));
    EXPECT_TRUE(sent->events("view_pop").empty());

    back();
    EXPECT_EQ(sent->events("confirm_pop").size(), 2u);
    answer(4, true);
    EXPECT_TRUE(shown(3));
    EXPECT_EQ(sent->events("view_pop"), std::vector<Value>{lit(R"({"route": "/edit"})")});
}

// The page's overlay and open dialogs float over the top view, and a change
// of their controls shows though the view's own properties stay the same.
TEST_F(NavigationTest, OverlayAndDialogsFollowTheTopViewAndTheirControls) {
    change(1, R"({"_overlay": {"_c": "Overlay", "_i": 8, "controls": [{"_c": "Text", "_i": 20, "value": "o"}]},
                  "_dialogs": {"_c": "Dialogs", "_i": 9, "controls": []}})");
    show(R"([{"_c": "View", "_i": 3, "route": "/"}])");
    auto under = [&](int64_t control, int64_t view) {
        return host(control) && host(view)->item()->isAncestorOf(host(control)->item());
    };
    EXPECT_TRUE(under(20, 3));
    change(9, R"({"controls": [{"_c": "Text", "_i": 21, "value": "d"}]})");
    EXPECT_TRUE(under(21, 3));

    show(R"([{"_c": "View", "_i": 3, "route": "/"}, {"_c": "View", "_i": 4, "route": "/b"}])");
    EXPECT_TRUE(under(20, 4));
    EXPECT_TRUE(under(21, 4));
    back();
    EXPECT_TRUE(under(20, 3));
}

TEST_F(NavigationTest, KeyboardEventsWhileThePageListens) {
    key(Qt::Key_A, Qt::NoModifier, "a");
    EXPECT_TRUE(sent->events("keyboard_event").empty());
    change(1, R"({"on_keyboard_event": true})");
    key(Qt::Key_Shift, Qt::ShiftModifier);
    EXPECT_TRUE(sent->events("keyboard_event").empty());
    key(Qt::Key_A, Qt::ShiftModifier, "A");
    key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(sent->events("keyboard_event"),
              (std::vector<Value>{
                  lit(R"({"key": "A", "shift": true, "ctrl": false, "alt": false, "meta": false})"),
                  lit(R"({"key": "Enter", "shift": false, "ctrl": true, "alt": false, "meta": false})")}));
}

}  // namespace
}  // namespace zuna::test
