// A whole screen with the bars and tabs, light, dark and right to left, kept
// for a person to look at; the checks hold in every variant.
#include "ui/tabs/tabs_fixture.h"

namespace zuna::test {
namespace {

using namespace std::chrono_literals;

class TabsShotsTest : public TabsFixture {
protected:
    void showScreen(bool rtl) {
        const std::string bars =
            std::string(kExpanding) + R"(, "rtl": )" + (rtl ? "true" : "false") + R"(,
            "appbar": {"_c": "AppBar", "_i": 40, "title": "Café orders",
                       "actions": [{"_c": "IconButton", "_i": 41, "icon": 72142}]},
            "drawer": {"_c": "Container", "_i": 60, "bgcolor": "teal", "width": 240},
            "bottom_appbar": {"_c": "BottomAppBar", "_i": 70, "shape": {"_type": "circular"},
                              "content": {"_c": "Row", "_i": 71, "controls": [
                                  {"_c": "IconButton", "_i": 72, "icon": 67879},
                                  {"_c": "IconButton", "_i": 73, "icon": 66945}]}},
            "floating_action_button": {"_c": "FloatingActionButton", "_i": 80, "icon": 72142},
            "floating_action_button_location": "endDocked")";
        showTabs(R"("length": 3, "selected_index": 1)", R"("scrollable": false)", "", bars);
    }
    void check(bool rtl) {
        // The selected tab's label and indicator sit under the second tab,
        // whichever side the first one is on.
        const QRectF first = geometry(21), second = geometry(22);
        EXPECT_EQ(first.center().x() < second.center().x(), !rtl);
        EXPECT_EQ(geometry(12).top(), 56);  // under the app bar
        EXPECT_EQ(geometry(12).height(), 48);
    }
};

TEST_F(TabsShotsTest, Light) {
    showScreen(false);
    runFor(200ms);
    shot("tabs_screen_light");
    check(false);
}

TEST_F(TabsShotsTest, Dark) {
    page()->update(Map{{"theme_mode", "dark"}}, true);
    showScreen(false);
    runFor(400ms);
    shot("tabs_screen_dark");
    check(false);
}

TEST_F(TabsShotsTest, RightToLeft) {
    showScreen(true);
    runFor(200ms);
    shot("tabs_screen_rtl");
    check(true);
}

}  // namespace
}  // namespace zuna::test
