// The navigation drawer in a view's drawer: destinations numbered among
// themselves around a heading, picks logged and written back before
// "change", the program moving the selection, disabled destinations, the
// keyboard, light, dark and right to left.
#include "ui/method_call.h"
#include "ui/navigation/navigation_fixture.h"

namespace zuna::test {
namespace {

constexpr double kRow = 56;
constexpr double kTopPadding = 12;

class NavigationDrawerTest : public NavigationFixture {
protected:
    // A view whose drawer (id 5) holds a destination, a heading (id 20) and
    // two more destinations; the drawer is opened.
    void showDrawer(const std::string& props = "", const std::string& viewProps = "",
                    const std::string& secondProps = "") {
        showInView(
            R"([{"_c": "Text", "_i": 4, "value": "Body"}])",
            R"("padding": 0, "bgcolor": "#ffffff", "drawer": {"_c": "NavigationDrawer", "_i": 5, "on_change": true,
                      "controls": [{"_c": "NavigationDrawerDestination", "_i": 11, "label": "Sale", "icon": )" +
                std::to_string(kSale) + R"(},
                       {"_c": "Text", "_i": 20, "value": "Back office"},
                       {"_c": "NavigationDrawerDestination", "_i": 12, "label": "Receipts", "icon": )" +
                std::to_string(kReceipt) + (secondProps.empty() ? "" : ", " + secondProps) + R"(},
                       {"_c": "NavigationDrawerDestination", "_i": 13, "label": "Settings", "icon": )" +
                std::to_string(kSettings) + R"(, "selected_icon": )" + std::to_string(kHome) +
                "}]" + props + "}" + viewProps);
        call(session().controlIndex().get(3), "show_drawer");
        settleMotion();
    }
    // The middle of the row of the nth destination.
    QPointF row(int n) const {
        const QRectF g = geometry(5);
        const double top = n == 0 ? g.top() + kTopPadding : geometry(20).bottom() + kRow * (n - 1);
        return QPointF(g.center().x(), top + kRow / 2);
    }
    // On the row's pill, clear of its icon and label.
    QPointF pill(int n) const { return QPointF(geometry(5).right() - 40, row(n).y()); }
};

TEST_F(NavigationDrawerTest, AHeadingBetweenDestinationsIsNoDestination) {
    LogCapture log;
    showDrawer();
    EXPECT_EQ(geometry(5), QRectF(0, 0, 360, 600));
    EXPECT_NEAR(geometry(20).top(), kTopPadding + kRow, 0.5);
    click(row(1));
    click(row(2));
    EXPECT_EQ(sent->traffic(5, "selected_index"),
              (Strings{"selected_index=1", "change=1", "selected_index=2", "change=2"}));
    EXPECT_TRUE(log.hasLine("Selected index: 1"));
    EXPECT_TRUE(log.hasLine("Selected index: 2"));
    // The log line comes before the write-back reaches the program: the
    // program sees the property first, then the event.
    EXPECT_TRUE(log.has("NavigationDrawerControl build: 5"));
    // Picking leaves the drawer open: the program closes it when it likes.
    EXPECT_TRUE(host(5)->item()->isVisible());
}

TEST_F(NavigationDrawerTest, TheSelectedRowIsOnThePillAndFollowsTheProgram) {
    showDrawer();
    const QColor indicator = role(5, ColorRole::SecondaryContainer);
    const QColor sheet = role(5, ColorRole::SurfaceContainerLow);
    QImage image = shot("navigation_drawer_light");
    EXPECT_TRUE(sameColor(pixel(image, pill(0)), indicator));
    EXPECT_TRUE(sameColor(pixel(image, pill(1)), sheet));
    change(5, R"({"selected_index": 1})");
    settleMotion();
    image = grab();
    EXPECT_TRUE(sameColor(pixel(image, pill(1)), indicator));
    EXPECT_TRUE(sameColor(pixel(image, pill(0)), sheet));
    EXPECT_TRUE(sent->traffic(5, "selected_index").empty());
}

TEST_F(NavigationDrawerTest, ADisabledDestinationIsSkipped) {
    showDrawer("", "", R"("disabled": true)");
    click(row(1));
    EXPECT_TRUE(sent->traffic(5, "selected_index").empty());
    // The keyboard steps over it too.
    key(Qt::Key_Tab);
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_EQ(sent->traffic(5, "selected_index"), (Strings{"selected_index=2", "change=2"}));
}

// Twelve destinations do not fit in the window: the wheel brings the last
// ones up, and a rail that may scroll does the same.
TEST_F(NavigationDrawerTest, ALongDrawerAndAScrollableRailScrollWithTheWheel) {
    std::string many;
    for (int i = 0; i < 12; ++i) {
        if (i) many += ", ";
        many += R"({"_c": "NavigationDrawerDestination", "_i": )" + std::to_string(30 + i) +
                R"(, "label": "Table )" + std::to_string(i + 1) + R"(", "icon": )" +
                std::to_string(kHome) + "}";
    }
    showInView(
        R"([{"_c": "Text", "_i": 4, "value": "Body"}])",
        R"("padding": 0, "drawer": {"_c": "NavigationDrawer", "_i": 5, "on_change": true, "controls": [)" +
            many + "]}");
    call(session().controlIndex().get(3), "show_drawer");
    settleMotion();
    const QPointF nearFoot(180, 580), nearTop(180, 40);
    // Moving the keyboard's focus to the last destination brings it into view.
    key(Qt::Key_Tab);
    key(Qt::Key_End);
    click(nearFoot);
    wheel(*window, QPointF(180, 300), -10);  // well past the start: stops there
    settle();
    click(nearTop);
    wheel(*window, QPointF(180, 300), 10);
    settle();
    click(nearFoot);
    EXPECT_EQ(sent->traffic(5, "selected_index"),
              (Strings{"selected_index=11", "change=11", "selected_index=0", "change=0",
                       "selected_index=11", "change=11"}));
    shot("navigation_drawer_scrolled");

    // The same destinations on a rail: still only when it may scroll.
    change(3, R"({"drawer": null})");
    std::string rail = many;
    for (size_t at = 0; (at = rail.find("NavigationDrawerDestination", at)) != std::string::npos;)
        rail.replace(at, 27, "NavigationRailDestination");
    for (const bool scrollable : {false, true}) {
        SCOPED_TRACE(scrollable);
        sent->messages.clear();
        showInView("[]");
        showInView(
            R"([{"_c": "Row", "_i": 4, "expand": true, "_internals": {"host_expanded": true}, "controls": [
                        {"_c": "NavigationRail", "_i": 6, "on_change": true, "label_type": "none", "scrollable": )" +
                std::string(scrollable ? "true" : "false") + R"(, "destinations": [)" + rail +
                "]}]}]",
            R"("padding": 0, "_internals": {"host_expanded": true})");
        wheel(*window, QPointF(40, 300), 10);
        settle();
        click(QPointF(40, 580));
        EXPECT_EQ(sent->traffic(6, "selected_index"),
                  (Strings{"selected_index=" + std::string(scrollable ? "11" : "10"),
                           "change=" + std::string(scrollable ? "11" : "10")}));
    }
}

TEST_F(NavigationDrawerTest, ALightDarkAndRightToLeftDrawer) {
    showDrawer(R"(, "selected_index": 2)", R"(, "rtl": true)");
    // From the right edge, as wide as it likes.
    EXPECT_EQ(geometry(5), QRectF(440, 0, 360, 600));
    QImage image = shot("navigation_drawer_rtl");
    // The pill of the selected row, clear of the icon at its right end.
    EXPECT_TRUE(sameColor(pixel(image, QPointF(geometry(5).left() + 40, row(2).y())),
                          role(5, ColorRole::SecondaryContainer)));

    goDark();
    change(3, R"({"drawer": null})");
    showDrawer(R"(, "selected_index": 0, "width": 280)", R"(, "rtl": false)");
    EXPECT_EQ(geometry(5).width(), 280);
    image = shot("navigation_drawer_dark");
    EXPECT_TRUE(sameColor(pixel(image, pill(0)), role(5, ColorRole::SecondaryContainer)));
}

}  // namespace
}  // namespace zuna::test
