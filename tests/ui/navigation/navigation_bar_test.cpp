// The bottom navigation bars in a view's navigation_bar slot: picks by
// pointer and keyboard written back before "change", the program moving the
// selection, disabled bars and destinations, the indicator, the iOS tab bar
// and the adaptive bar on an Apple platform, right to left.
#include "controls/navigation/cupertino_navigation_bar_control.h"
#include "controls/navigation/navigation_bar_control.h"
#include "ui/navigation/navigation_fixture.h"

namespace zuna::test {
namespace {

class NavigationBarTest : public NavigationFixture {
protected:
    // A view whose navigation bar (id 5) is of that type, over a white body.
    void showBar(const std::string& type, const std::string& props = "",
                 const std::vector<std::string>& extra = {}, const std::string& viewProps = "") {
        removeBar();
        showInView(R"([{"_c": "Text", "_i": 4, "value": "Body"}])",
                   R"("padding": 0, "bgcolor": "#ffffff", "navigation_bar": {"_c": ")" + type +
                       R"(", "_i": 5, "on_change": true, "destinations": )" +
                       destinations("NavigationBarDestination", extra) + props + "}" + viewProps);
    }
    // Takes the bar away, so that the next one is a new control.
    void removeBar() {
        if (host(3)) change(3, R"({"navigation_bar": null})");
    }
    // The middle of the nth destination from the left.
    QPointF cell(int n) const {
        const QRectF g = geometry(5);
        return QPointF(g.left() + (n + 0.5) * g.width() / 3, g.center().y());
    }
    // A point on the indicator's pill beside the icon of the nth cell from the left.
    QPointF pill(int n) const { return QPointF(cell(n).x() - 24, geometry(5).top() + 30); }
};

TEST_F(NavigationBarTest, AClickPicksWritingTheIndexBackBeforeChange) {
    for (const char* type : {"NavigationBar", "CupertinoNavigationBar"}) {
        SCOPED_TRACE(type);
        sent->messages.clear();
        showBar(type);
        // Across the foot of the view.
        const QRectF bar = geometry(5);
        EXPECT_EQ(bar.width(), 800);
        EXPECT_EQ(bar.bottom(), 600);
        EXPECT_EQ(bar.height(), std::string(type) == "NavigationBar" ? 80 : 50);
        click(cell(2));
        click(cell(1));
        EXPECT_EQ(sent->traffic(5, "selected_index"),
                  (Strings{"selected_index=2", "change=2", "selected_index=1", "change=1"}));
        EXPECT_EQ(session().controlIndex().get(5)->property("selected_index").asInt(), 1);
    }
}

TEST_F(NavigationBarTest, DisabledBarsAndDestinationsTakeNoPick) {
    struct Case {
        const char* name;
        std::string props;
        std::vector<std::string> extra;
        int clicked;
    };
    const Case cases[] = {
        {"disabled bar", R"(, "disabled": true)", {}, 1},
        {"disabled destination", "", {"", R"("disabled": true)"}, 1},
    };
    for (const char* type : {"NavigationBar", "CupertinoNavigationBar"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(type) + ": " + c.name);
            sent->messages.clear();
            showBar(type, c.props, c.extra);
            click(cell(c.clicked));
            EXPECT_TRUE(sent->traffic(5, "selected_index").empty());
        }
    }
    // The other destinations of the bar still take picks.
    showBar("NavigationBar", "", {"", R"("disabled": true)"});
    click(cell(2));
    EXPECT_EQ(sent->traffic(5, "selected_index"), (Strings{"selected_index=2", "change=2"}));
}

TEST_F(NavigationBarTest, TheIndicatorFollowsTheProgramsSelection) {
    // A slow indicator, to watch it on its way.
    showBar("NavigationBar", R"(, "animation_duration": 2000)");
    const QColor indicator = role(5, ColorRole::SecondaryContainer);
    const QColor surface = role(5, ColorRole::SurfaceContainer);
    QImage image = shot("navigation_bar_light");
    EXPECT_TRUE(sameColor(pixel(image, pill(0)), indicator));
    EXPECT_TRUE(sameColor(pixel(image, pill(2)), surface));

    // From the first to the third destination the pill slides over the second.
    change(5, R"({"selected_index": 2})");
    EXPECT_TRUE(runUntil([&] { return sameColor(pixel(grab(), pill(1)), indicator); },
                         std::chrono::milliseconds(1500)));
    runFor(std::chrono::milliseconds(2000));
    image = shot("navigation_bar_moved");
    EXPECT_TRUE(sameColor(pixel(image, pill(2)), indicator));
    EXPECT_TRUE(sameColor(pixel(image, pill(1)), surface));
    EXPECT_TRUE(sameColor(pixel(image, pill(0)), surface));
    // The program's own change is not reported back.
    EXPECT_TRUE(sent->traffic(5, "selected_index").empty());

    // An index that names no destination shows none.
    change(5, R"({"selected_index": 7})");
    image = grab();
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(sameColor(pixel(image, pill(n)), surface)) << n;
}

TEST_F(NavigationBarTest, TheKeyboardMovesTheFocusAlongTheBarAndPicks) {
    struct Case {
        const char* name;
        const char* viewProps;
        int forward;
    };
    const Case cases[] = {{"left to right", "", Qt::Key_Right},
                          {"right to left", R"(, "rtl": true)", Qt::Key_Left}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent->messages.clear();
        showBar("NavigationBar", "", {}, c.viewProps);
        key(Qt::Key_Tab);
        ASSERT_TRUE(host(5)->item()->hasActiveFocus());
        key(c.forward);
        key(c.forward);
        key(c.forward);  // past the last: stays
        key(Qt::Key_Return);
        key(Qt::Key_Home);
        key(Qt::Key_Space);
        EXPECT_EQ(sent->traffic(5, "selected_index"),
                  (Strings{"selected_index=2", "change=2", "selected_index=0", "change=0"}));
    }
}

TEST_F(NavigationBarTest, RightToLeftPutsTheFirstDestinationAtTheRight) {
    showBar("NavigationBar", "", {}, R"(, "rtl": true)");
    shot("navigation_bar_rtl");
    click(cell(2));  // the rightmost: the first, selected already, reported again
    click(cell(0));
    EXPECT_EQ(sent->traffic(5, "selected_index"),
              (Strings{"selected_index=0", "change=0", "selected_index=2", "change=2"}));
}

TEST_F(NavigationBarTest, LabelBehaviourHidesLabels) {
    LogCapture log;
    struct Case {
        const char* behaviour;
        bool selectedLabel, otherLabel;
    };
    const Case cases[] = {{"alwaysShow", true, true},
                          {"onlyShowSelected", true, false},
                          {"alwaysHide", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        showBar("NavigationBar", std::string(R"(, "label_behavior": ")") + c.behaviour + "\"");
        EXPECT_EQ(showsText(host(5)->item(), "Sale"), c.selectedLabel);
        EXPECT_EQ(showsText(host(5)->item(), "Receipts"), c.otherLabel);
    }
    EXPECT_TRUE(log.has("NavigationBarControl build: 5"));
}

TEST_F(NavigationBarTest, AMissingIconShowsTheErrorInItsPlace) {
    showBar("NavigationBar", "", {R"("icon": null)"});
    EXPECT_TRUE(showsText(host(5)->item(), "Error displaying NavigationBarDestination"));
    EXPECT_TRUE(showsText(host(5)->item(), "icon must be specified"));
    // The rest of the bar works.
    click(cell(1));
    EXPECT_EQ(sent->traffic(5, "selected_index"), (Strings{"selected_index=1", "change=1"}));
}

TEST_F(NavigationBarTest, ADestinationOutsideABarShowsItsIconOverItsLabel) {
    LogCapture log;
    showInView(
        R"([{"_c": "Row", "_i": 4, "controls": [{"_c": "NavigationBarDestination", "_i": 7, "label": "Till",
                    "icon": 69216}]}])");
    EXPECT_TRUE(log.hasLine("NavigationBarDestination build: 7"));
    EXPECT_TRUE(showsText(host(7)->item(), "Till"));
    EXPECT_GE(geometry(7).height(), 24 + 4 + 12);
}

TEST_F(NavigationBarTest, AnAdaptiveBarIsTheIosTabBarOnApplePlatformsAndStillReports) {
    LogCapture log;
    showBar("NavigationBar", R"(, "adaptive": true, "indicator_color": "#ff0000")");
    EXPECT_NE(dynamic_cast<NavigationBarControl*>(element(5)), nullptr);
    change(1, R"({"platform": "ios"})");
    ASSERT_NE(dynamic_cast<CupertinoNavigationBarControl*>(element(5)), nullptr);
    EXPECT_TRUE(log.has("CupertinoNavigationBarControl build: 5"));
    EXPECT_EQ(geometry(5).height(), 50);
    click(cell(1));
    EXPECT_EQ(sent->traffic(5, "selected_index"), (Strings{"selected_index=1", "change=1"}));
    const QImage image = shot("navigation_bar_adaptive_ios");
    // The selected destination takes the indicator colour as its active colour.
    bool red = false;
    const QRectF g = geometry(5);
    for (int x = int(cell(1).x()) - 15; x < int(cell(1).x()) + 15 && !red; ++x)
        for (int y = int(g.top()) + 4; y < int(g.top()) + 36 && !red; ++y)
            red = sameColor(image.pixelColor(x, y), QColor(255, 0, 0), 10);
    EXPECT_TRUE(red);
    // A top hairline on iOS.
    EXPECT_NE(image.pixelColor(400, int(g.top())), image.pixelColor(400, int(g.top()) + 3));
    change(1, R"({"platform": "linux"})");
    EXPECT_NE(dynamic_cast<NavigationBarControl*>(element(5)), nullptr);
}

TEST_F(NavigationBarTest, DarkThemeScreenshots) {
    goDark();
    showBar("NavigationBar", "", {}, "");
    change(3, R"({"bgcolor": "#000000"})");
    const QImage image = shot("navigation_bar_dark");
    EXPECT_TRUE(sameColor(pixel(image, pill(0)), role(5, ColorRole::SecondaryContainer)));
    showBar("CupertinoNavigationBar");
    change(3, R"({"bgcolor": "#000000"})");
    shot("cupertino_navigation_bar_dark");
}

}  // namespace
}  // namespace zuna::test
