// The top bars and the bottom bar in a view's scaffold: where their parts
// go, the button they imply, their look while content scrolls under them,
// and the bottom bar's notch and rounded corners.
#include "ui/boxes/box_fixture.h"
#include "ui/scrolling/pointer.h"
#include "utils/theme/theme.h"

namespace zuna::test {
namespace {

using namespace std::chrono_literals;

// Control 4 is a 40-high body, so its top shows exactly where the body starts under whatever bar
// is shown.
constexpr const char* kBody = R"([{"_c": "Container", "_i": 4, "height": 40, "bgcolor": "amber"}])";

// Builds views whose app bar has known control ids, so each test can read their geometry in the
// 800-wide window.
class AppBarTest : public BoxFixture {
protected:
    // View 3 with app bar `id` over container 4. The bar's title is id + 3,
    // its leading control id + 4, its actions id + 1 and id + 2 (when the
    // properties ask for them with "title", "leading" and "actions").
    void showBar(const std::string& type, const std::string& bar, const std::string& viewProps = "",
                 int id = 40) {
        // A padding of 0 puts the bar and body against the window edges, so the expected positions
        // are absolute. The view properties are added after a comma only when some are given.
        showInView(kBody, R"("padding": 0, "appbar": {"_c": ")" + type + R"(", "_i": )" +
                              std::to_string(id) + ", " + parts(bar, id) + "}" +
                              (viewProps.empty() ? "" : ", " + viewProps));
    }
    // The placeholders TITLE, LEADING and ACTIONS filled in with controls numbered after the bar.
    static std::string parts(std::string props, int id) {
        // Replaces every occurrence of the placeholder, not just the first.
        auto put = [&](const std::string& name, const std::string& with) {
            for (size_t at; (at = props.find(name)) != std::string::npos;)
                props.replace(at, name.size(), with);
        };
        put("TITLE", R"("title": {"_c": "Text", "_i": )" + std::to_string(id + 3) +
                         R"(, "value": "Orders"})");
        put("LEADING", R"("leading": {"_c": "IconButton", "_i": )" + std::to_string(id + 4) +
                           R"(, "icon": 72142})");
        put("ACTIONS", R"("actions": [{"_c": "IconButton", "_i": )" + std::to_string(id + 1) +
                           R"(, "icon": 67879}, {"_c": "IconButton", "_i": )" +
                           std::to_string(id + 2) + R"(, "icon": 66945}])");
        return props;
    }
    // Coordinates are truncated to whole pixels, so 400.7 reads pixel 400.
    QColor at(const QImage& image, double x, double y) const {
        return image.pixelColor(int(x), int(y));
    }
};

TEST_F(AppBarTest, TheTitleStandsAfterTheLeadingPlaceOrInTheMiddle) {
    struct Case {
        const char* props;
        double height, titleLeft, leadingCentre;
        bool centred = false;
    } cases[] = {
        {"TITLE", 56, 16, 0},
        {"TITLE, LEADING", 56, 72, 28},
        {R"(TITLE, LEADING, "leading_width": 80, "title_spacing": 8)", 56, 88, 40},
        {R"(TITLE, "toolbar_height": 72)", 72, 16, 0},
        {R"(TITLE, ACTIONS, "center_title": true)", 56, 0, 0, true},
    };
    // Ids step by ten per case (110, 120, …), so the title (id + 3) and leading control (id + 4)
    // of one bar never share ids with the previous bar's.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        id += 10;
        showBar("AppBar", c.props, "", id);
        EXPECT_EQ(geometry(id), QRectF(0, 0, 800, c.height));
        EXPECT_EQ(geometry(4).top(), c.height);  // the body starts under the bar
        // A centred title's left edge is 400 minus half its width; a title 80 wide starts at 360.
        const double titleLeft = c.centred ? 400 - geometry(id + 3).width() / 2 : c.titleLeft;
        EXPECT_NEAR(geometry(id + 3).left(), titleLeft, 0.5);
        // The title is centred in the bar's height, so its centre sits at 28 in a 56-high bar and
        // 36 in a 72-high bar.
        EXPECT_NEAR(geometry(id + 3).center().y(), c.height / 2, 0.5);
        // A title text takes the title style (22), not the body's (14).
        EXPECT_GT(geometry(id + 3).height(), 26);
        // A leading centre of 0 marks the cases with no leading control to check.
        if (c.leadingCentre > 0) {
            EXPECT_NEAR(geometry(id + 4).center().x(), c.leadingCentre, 0.5);
        }
    }
}

TEST_F(AppBarTest, ActionsStandAtTheEndOnTheReadingSide) {
    // The 8-pixel right padding ends the last action at 792, and the two actions touch with no gap
    // between them.
    showBar("AppBar", R"(TITLE, LEADING, ACTIONS, "actions_padding": {"right": 8})");
    EXPECT_EQ(geometry(42).right(), 792);
    EXPECT_EQ(geometry(41).right(), geometry(42).left());
    // Right to left mirrors the layout: the actions start at x 0, the leading control is centred
    // 28 from the right edge, and the title ends 72 from that edge.
    showBar("AppBar", R"(TITLE, LEADING, ACTIONS, "rtl": true)", "", 50);
    EXPECT_EQ(geometry(52).left(), 0);
    EXPECT_NEAR(geometry(54).center().x(), 800 - 28, 0.5);
    EXPECT_EQ(geometry(53).right(), 800 - 72);
}

// The lower view makes the upper view's bar gain a back button in the leading place, which pushes
// the title to 72. Pressing that button at (28, 28) sends one view_pop naming the upper view's
// route.
TEST_F(AppBarTest, ABackButtonIsImpliedWhenAViewLiesBelow) {
    show(R"([{"_c": "View", "_i": 3, "controls": []},
             {"_c": "View", "_i": 5, "route": "/order", "padding": 0, "controls": [],
              "appbar": {"_c": "AppBar", "_i": 50, "title": {"_c": "Text", "_i": 53, "value": "Order"}}}])");
    // Geometry is read only after the push transition has run.
    runFor(400ms);  // the view's transition
    EXPECT_EQ(geometry(53).left(), 72);
    shot("app_bar_back");
    click(QPointF(28, 28));
    const auto pops = sent->events("view_pop");
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0].toString(), "{route: /order}");
}

// A drawer implies a menu button, so the title starts at 72. Once automatically_imply_leading is
// false, the title moves back to the 16 margin.
TEST_F(AppBarTest, AMenuButtonOpensTheDrawerAndCanBeTurnedOff) {
    showBar("AppBar", "TITLE",
            R"("drawer": {"_c": "Container", "_i": 60, "bgcolor": "teal", "width": 240})");
    EXPECT_EQ(geometry(43).left(), 72);
    click(QPointF(28, 28));
    runFor(400ms);
    EXPECT_NEAR(geometry(60).left(), 0, 0.5);
    EXPECT_GT(geometry(60).width(), 0);
    change(40, R"({"automatically_imply_leading": false})");
    EXPECT_EQ(geometry(43).left(), 16);
}

// Pixel (400, 4) lies inside the bar. Three notches down make the bar take SurfaceContainer;
// thirty notches back up return the body to the top and the bar to Surface.
TEST_F(AppBarTest, TheBarTakesTheScrolledUnderColourWhileTheBodyScrolls) {
    showInView(
        R"([{"_c": "Container", "_i": 4, "height": 2000, "bgcolor": "amber"}])",
        R"("padding": 0, "scroll": "auto", "appbar": {"_c": "AppBar", "_i": 40, "title": "Orders"})");
    EXPECT_TRUE(sameColor(at(grab(), 400, 4), role(40, ColorRole::Surface)));
    wheel(*window, QPointF(400, 300), 3);
    runFor(300ms);
    EXPECT_TRUE(sameColor(at(grab(), 400, 4), role(40, ColorRole::SurfaceContainer)));
    wheel(*window, QPointF(400, 300), -30);
    runFor(600ms);
    EXPECT_TRUE(sameColor(at(grab(), 400, 4), role(40, ColorRole::Surface)));
}

TEST_F(AppBarTest, TheIosBarIs44HighOr96WithALargeTitle) {
    struct Case {
        const char* props;
        double height;
    } cases[] = {
        {"TITLE", 44},
        {R"(TITLE, "large": true)", 96},
    };
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        id += 10;
        showBar("CupertinoAppBar",
                c.props + std::string(R"(, "trailing": {"_c": "Text", "_i": 45, "value": "Edit"})"),
                "", id);
        EXPECT_EQ(geometry(id), QRectF(0, 0, 800, c.height));
        EXPECT_EQ(geometry(4).top(), c.height);
        EXPECT_EQ(geometry(45).right(), 800 - 16);
    }
    // Large: the title under the row, at the start.
    EXPECT_EQ(geometry(id + 3).left(), 16);
    // A large title sits under the 44-high row of the iOS-style bar, not in it.
    EXPECT_GE(geometry(id + 3).top(), 44);
    shot("cupertino_app_bar_large");
    // In the row: in the middle; the actions stand in for a missing trailing control.
    showBar("CupertinoAppBar", "TITLE, ACTIONS", "", 200);
    EXPECT_NEAR(geometry(203).center().x(), 400, 0.5);
    EXPECT_EQ(geometry(202).right(), 800 - 16);
}

TEST_F(AppBarTest, TheIosBarImpliesABackChevronWithThePreviousTitle) {
    show(R"([{"_c": "View", "_i": 3, "controls": []},
             {"_c": "View", "_i": 5, "route": "/order", "padding": 0, "controls": [],
              "appbar": {"_c": "CupertinoAppBar", "_i": 50, "title": "Order", "previous_page_title": "Sales",
                         "automatic_background_visibility": false}}])");
    runFor(400ms);
    shot("cupertino_app_bar_back");
    click(QPointF(30, 22));
    EXPECT_EQ(sent->events("view_pop").size(), 1u);
}

class BottomAppBarTest : public AppBarTest {
protected:
    // The floating button is always id 80 and its location is passed as a string. Each call shows
    // a fresh bar under a new id.
    void showBottom(const std::string& bar, const std::string& fabLocation = "centerDocked",
                    int id = 70) {
        showInView(
            kBody,
            R"("padding": 0, "bgcolor": "white", "bottom_appbar": {"_c": "BottomAppBar", "_i": )" +
                std::to_string(id) + ", " + bar +
                R"(}, "floating_action_button": {"_c": "FloatingActionButton", "_i": 80, "icon": 72142, "elevation": 0},
                              "floating_action_button_location": ")" +
                fabLocation + "\"");
    }
};

// In the 600-high window, an 80-high bar starts at 520 and the centre-docked button is centred on
// that top edge. With "endFloat" and a 64-high bar, the button sits 16 from the right edge and 16
// above the bar's top at 536.
TEST_F(BottomAppBarTest, TheBarStandsAtTheFootWithTheButtonDockedOnItsEdge) {
    showBottom(
        R"("content": {"_c": "Row", "_i": 71, "controls": [{"_c": "IconButton", "_i": 72, "icon": 72142}]})");
    EXPECT_EQ(geometry(70), QRectF(0, 520, 800, 80));
    EXPECT_NEAR(geometry(80).center().x(), 400, 0.5);
    EXPECT_NEAR(geometry(80).center().y(), 520, 0.5);
    // The content inside the padding: 16 from the start, in the middle of the height.
    EXPECT_EQ(geometry(72).left(), 16);
    EXPECT_NEAR(geometry(72).center().y(), 560, 0.5);
    showBottom(R"("height": 64)", "endFloat", 90);
    EXPECT_EQ(geometry(90), QRectF(0, 536, 800, 64));
    EXPECT_EQ(geometry(80).right(), 800 - 16);
    EXPECT_EQ(geometry(80).bottom(), 536 - 16);
}

// A "circular" shape and an "auto" shape both cut a notch; a bar with no shape does not.
TEST_F(BottomAppBarTest, ACircularShapeCutsANotchAroundTheDockedButton) {
    struct Case {
        const char* bar;
        bool notched;
    } cases[] = {
        {R"("bgcolor": "#ff3040a0", "shape": {"_type": "circular"})", true},
        {R"("bgcolor": "#ff3040a0", "shape": {"_type": "auto"})", true},
        {R"("bgcolor": "#ff3040a0")", false},
    };
    // The id grows inside the call, so the bars are 110, 120 and 130.
    int id = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar);
        showBottom(c.bar, "centerDocked", id += 10);
        const QImage image = shot(c.notched ? "bottom_app_bar_notch" : "bottom_app_bar_plain");
        const QRectF fab = geometry(80);
        // Between the button's side and the notch's (4 wide): the view's background.
        const QColor gap = at(image, fab.left() - 2, 523);
        EXPECT_TRUE(sameColor(gap, c.notched ? QColor("white") : QColor(0x30, 0x40, 0xa0), 12));
        // Away from the button: the bar.
        EXPECT_TRUE(sameColor(at(image, 100, 530), QColor(0x30, 0x40, 0xa0)));
    }
}

// With a radius of 24 and no padding, the red content fills the middle of the bar, but the corner
// pixels at (1, 521) and (798, 598) stay white.
TEST_F(BottomAppBarTest, ARadiusRoundsAndClipsTheBar) {
    showBottom(R"("border_radius": 24, "padding": 0,
                  "content": {"_c": "Container", "_i": 71, "bgcolor": "#ffff0000"})",
               "endFloat");
    const QImage image = shot("bottom_app_bar_rounded");
    // The content fills the bar but not its rounded corners.
    EXPECT_TRUE(sameColor(at(image, 400, 560), QColor(255, 0, 0)));
    EXPECT_TRUE(sameColor(at(image, 1, 521), QColor("white"), 12));
    EXPECT_TRUE(sameColor(at(image, 798, 598), QColor("white"), 12));
}

}  // namespace
}  // namespace zuna::test

namespace zuna::test {
namespace {

// Huge, negative and wrongly typed values must still give bounded bars. The Material bar is no
// taller than the 600-high window, and the iOS-style bar and the bottom bar keep their 44 and 80
// heights.
TEST_F(AppBarTest, HostileNumbersAreKeptInBounds) {
    showBar(
        "AppBar",
        R"(TITLE, LEADING, ACTIONS, "toolbar_height": 1e308, "leading_width": -7, "title_spacing": 1e308,
                        "toolbar_opacity": -3, "elevation": 1e308, "elevation_on_scroll": -1)");
    EXPECT_LE(geometry(40).height(), 600);
    showBar("CupertinoAppBar", R"(TITLE, "padding": 1e308, "border": {"bottom": {"width": 1e308}})",
            "", 60);
    EXPECT_EQ(geometry(60).height(), 44);
    showInView(
        kBody,
        R"("padding": 0, "bottom_appbar": {"_c": "BottomAppBar", "_i": 70, "notch_margin": 1e308,
                          "elevation": -1, "shape": {"_type": "auto", "guest": 5}, "border_radius": 1e308,
                          "padding": 1e308, "content": {"_c": "Text", "_i": 71, "value": "x"}},
                          "floating_action_button": {"_c": "FloatingActionButton", "_i": 80, "icon": 72142},
                          "floating_action_button_location": 5)");
    // Grabbing paints the window, so the hostile elevation, radius and notch values also go
    // through drawing and not only through layout.
    grab();
    EXPECT_EQ(geometry(70).height(), 80);
}

}  // namespace
}  // namespace zuna::test
