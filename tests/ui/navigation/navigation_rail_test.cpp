// The navigation rail beside a view's content: the unbounded-height error
// and its cure, picks by pointer and keyboard written back before "change"
// and logged, no selection until one is made, the destinations' own errors,
// extended and right-to-left rails.
#include "ui/navigation/navigation_fixture.h"

namespace zuna::test {
namespace {

// Height of one destination row. With kTop, the centre of destination n is top + 4 + 68·n + 34;
// for n = 1 that is top + 106.
constexpr double kCell = 68;  // a destination with its label under the icon
constexpr double kTop = 4;    // above the first destination

// Each test shows its own rail through showRail, then points the pointer at places worked out from
// the rail's geometry (id 5) by destination and pill.
class NavigationRailTest : public NavigationFixture {
protected:
    // A row filling the view: the rail (id 5), then the white content (id 6).
    void showRail(const std::string& props = "", const std::vector<std::string>& extra = {},
                  const std::string& viewProps = "") {
        // If a view (id 3) already exists, its controls are emptied first. The next showInView
        // then builds a rail instead of changing the earlier one, so a disabled flag or
        // selected_index from a previous case is gone.
        if (host(3)) showInView("[]");  // a new rail each time
        // props is pasted right after the destinations array inside the rail's object, so it must
        // start with a comma, e.g. R"(, "disabled": true)"; viewProps is pasted after the view's
        // own properties the same way.
        showInView(
            R"([{"_c": "Row", "_i": 4, "expand": true, "spacing": 0, "_internals": {"host_expanded": true},
                        "controls": [{"_c": "NavigationRail", "_i": 5, "on_change": true, "destinations": )" +
                destinations("NavigationRailDestination", extra) + props + R"(},
                        {"_c": "Container", "_i": 6, "expand": true, "bgcolor": "#ffffff"}]}])",
            R"("padding": 0, "spacing": 0, "_internals": {"host_expanded": true})" + viewProps);
    }
    // Centre of destination n: horizontally the rail's centre, vertically kTop plus n whole rows
    // plus half a row. For n = 2 and a rail at top 0 that is 4 + 136 + 34 = 174.
    QPointF destination(int n) const {
        const QRectF g = geometry(5);
        return QPointF(g.center().x(), g.top() + kTop + kCell * n + kCell / 2);
    }
    // On the pill beside the icon.
    QPointF pill(int n) const { return destination(n) + QPointF(-22, -10); }
};

// A rail in a plain Column gets an infinite maximum height, so the rail shows an error text in
// place of its destinations; either cure in the loop removes it.
TEST_F(NavigationRailTest, AnUnboundedHeightIsAnErrorUntilTheRailExpands) {
    LogCapture log;
    showInView(R"([{"_c": "Column", "_i": 4, "expand": true, "_internals": {"host_expanded": true},
                    "controls": [{"_c": "NavigationRail", "_i": 5, "destinations": )" +
                   destinations("NavigationRailDestination") + "}]}]",
               R"("padding": 0, "_internals": {"host_expanded": true})");
    QQuickItem* rail = host(5)->item();
    EXPECT_TRUE(showsText(rail, "Error displaying NavigationRail: height is unbounded."));
    EXPECT_TRUE(
        showsText(rail,
                  "Either set a fixed \"height\" or nest NavigationRail inside expanded control or "
                  "control with a fixed height."));
    EXPECT_FALSE(showsText(rail, "Sale"));
    // The logged constraints show the cause: height unbounded inside the Column, while width is
    // bounded by the 800-wide window.
    EXPECT_TRUE(log.hasLine("NavigationRail constraints.maxHeight: Infinity"));
    EXPECT_TRUE(log.hasLine("NavigationRail constraints.maxWidth: 800.0"));

    // The cures run in order. The second clears expand and sets a fixed height, so after the loop
    // the rail is 300 high.
    for (const char* cure : {R"({"expand": true})", R"({"expand": null, "height": 300})"}) {
        SCOPED_TRACE(cure);
        change(5, cure);
        EXPECT_FALSE(showsText(rail, "Error displaying NavigationRail: height is unbounded."));
        EXPECT_TRUE(showsText(host(5)->item(), "Sale"));
    }
    EXPECT_EQ(geometry(5).height(), 300);
    change(5, R"({"height": null, "expand": true})");
    // Expanded again without a height, the rail fills the 600-high window, since the view has no
    // padding.
    EXPECT_EQ(geometry(5).height(), 600);
    EXPECT_EQ(geometry(5).width(), 80);
}

TEST_F(NavigationRailTest, APickIsLoggedWrittenBackAndReported) {
    LogCapture log;
    showRail();
    // No selection until one is made.
    QImage image = shot("navigation_rail_unselected");
    // With no selected_index, every pill must show the bare surface colour, i.e. no indicator is
    // drawn.
    const QColor surface = role(5, ColorRole::Surface);
    for (int n = 0; n < 3; ++n)
        EXPECT_TRUE(sameColor(pixel(image, pill(n)), surface)) << n;

    click(destination(1));
    // The write-back of selected_index comes before the change event, both for destination 1,
    // "Receipts".
    EXPECT_EQ(sent->traffic(5, "selected_index"), (Strings{"selected_index=1", "change=1"}));
    EXPECT_TRUE(log.hasLine("NavigationRail selected_index: 1"));
    settleMotion();
    image = shot("navigation_rail_selected");
    EXPECT_TRUE(sameColor(pixel(image, pill(1)), role(5, ColorRole::SecondaryContainer)));

    // The program moves it; unset again, there is none.
    change(5, R"({"selected_index": 2})");
    settleMotion();
    EXPECT_TRUE(sameColor(pixel(grab(), pill(2)), role(5, ColorRole::SecondaryContainer)));
    change(5, R"({"selected_index": null})");
    settleMotion();
    EXPECT_TRUE(sameColor(pixel(grab(), pill(2)), surface));
    // The program's own changes to selected_index send nothing back: only the two messages from
    // the click remain.
    EXPECT_EQ(sent->traffic(5, "selected_index").size(), 2u);
}

// The disabled-destination case disables only destination 1, via extra's second entry. The click
// on it is ignored. Tab focuses destination 0, Down skips the disabled 1 and lands on 2, and
// Return picks 2. With the whole rail disabled, nothing at all is sent.
TEST_F(NavigationRailTest, DisabledRailsAndDestinationsTakeNoPick) {
    struct Case {
        const char* name;
        std::string props;
        std::vector<std::string> extra;
    };
    const Case cases[] = {
        {"disabled rail", R"(, "disabled": true)", {}},
        {"disabled destination", "", {"", R"("disabled": true)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showRail(c.props, c.extra);
        click(destination(1));
        key(Qt::Key_Tab);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        EXPECT_EQ(sent->traffic(5, "selected_index"),
                  (c.props.empty() ? Strings{"selected_index=2", "change=2"} : Strings{}));
        // Emptied so the next case's traffic holds only its own messages.
        sent->messages.clear();
    }
}

TEST_F(NavigationRailTest, HoverLaysTheStateLayerOnEnabledDestinationsOnly) {
    // Destination 0 is selected and destination 2 disabled, so hover is tried on one enabled and
    // one disabled destination.
    showRail(R"(, "selected_index": 0)", {"", "", R"("disabled": true)"});
    const QColor surface = role(5, ColorRole::Surface);
    // The expected hover colour is OnSurface at 8% opacity laid over the surface colour; it is
    // compared with a tolerance of 4.
    const QColor hovered =
        over(surface, color(theme(5).scheme(ColorRole::OnSurface).withAlpha(0.08)));
    hover(*window, destination(1));
    settleMotion();
    EXPECT_TRUE(sameColor(pixel(shot("navigation_rail_hover"), pill(1)), hovered, 4));
    hover(*window, destination(2));  // disabled
    settleMotion();
    const QImage image = grab();
    // Moving the pointer away from destination 1 must remove its layer, and the disabled
    // destination 2 must get none.
    EXPECT_TRUE(sameColor(pixel(image, pill(1)), surface));
    EXPECT_TRUE(sameColor(pixel(image, pill(2)), surface));
}

// Tab focuses destination 0; Down, Down, Up nets one step, so Space picks destination 1.
TEST_F(NavigationRailTest, ArrowsMoveDownTheRailAndEnterPicks) {
    showRail(R"(, "selected_index": 0)");
    key(Qt::Key_Tab);
    ASSERT_TRUE(host(5)->item()->hasActiveFocus());
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    shot("navigation_rail_focus");
    key(Qt::Key_Space);
    EXPECT_EQ(sent->traffic(5, "selected_index"), (Strings{"selected_index=1", "change=1"}));
}

// Both errors are checked under label_type "all" and "none", four combinations; the faulty props
// go to destination 1 only.
TEST_F(NavigationRailTest, ADestinationWithoutIconOrLabelShowsItsError) {
    struct Case {
        const char* props;
        const char* message;
        const char* details;
    };
    const Case cases[] = {
        {R"("icon": null)", "Error displaying NavigationRailDestination.icon",
         "Must be a valid IconData or visible Control"},
        {R"("label": null)", "label (string or visible Control) must be provided", nullptr},
    };
    for (const char* labelType : {"all", "none"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.props) + " " + labelType);
            showRail(std::string(R"(, "label_type": ")") + labelType + "\"", {"", c.props});
            EXPECT_TRUE(showsText(host(5)->item(), c.message));
            if (c.details) {
                EXPECT_TRUE(showsText(host(5)->item(), c.details));
            }
        }
    }
}

// An extended rail is 256 wide and shows its labels beside the icons.
TEST_F(NavigationRailTest, ExtendedAndRightToLeftRails) {
    showRail(
        R"(, "extended": true, "selected_index": 1, "leading": {"_c": "Text", "_i": 20, "value": "Till 3"})");
    EXPECT_EQ(geometry(5).width(), 256);
    EXPECT_TRUE(showsText(host(5)->item(), "Receipts"));
    shot("navigation_rail_extended");

    showRail(R"(, "selected_index": 1)", {}, R"(, "rtl": true)");
    // The row reads from the right: the rail is at the right edge.
    EXPECT_EQ(geometry(5).right(), 800);
    shot("navigation_rail_rtl");
    showRail(R"(, "extended": true, "selected_index": 1)", {}, R"(, "rtl": true)");
    const QImage image = shot("navigation_rail_extended_rtl");
    // The pill spans the row; the icon sits at its right end.
    const QRectF g = geometry(5);
    // Extended rows are taken as 56 high here, so this point is the middle of row 1 (top + 4 + 56
    // + 28), 30 px in from the left and far from the icon at the right end.
    EXPECT_TRUE(sameColor(pixel(image, QPointF(g.left() + 30, g.top() + kTop + 56 + 28)),
                          role(5, ColorRole::SecondaryContainer)));

    goDark();
    change(6, R"({"bgcolor": "#000000"})");
    // The content is turned black to match the dark theme before the rail is shown again with
    // group_alignment 0.
    showRail(R"(, "selected_index": 0, "group_alignment": 0)");
    shot("navigation_rail_dark");
    // Only checks that the rail's top is not above the window.
    EXPECT_GT(geometry(5).top() + 0, -1);
}

// Values a broken program might send: each control still shows, sized
// within the window, and still takes a pick.
TEST_F(NavigationRailTest, BadValuesLeaveEveryControlWorking) {
    struct Case {
        const char* type;
        const char* destination;
        const char* props;
        const char* destinationProps;
    };
    // Each case pairs a rail or bar with malformed values: wrong types, negative sizes, huge
    // numbers and unknown names.
    const Case cases[] = {
        {"NavigationRail", "NavigationRailDestination",
         R"("selected_index": "two", "min_width": -5, "min_extended_width": 1e300, "group_alignment": 1e300,
            "label_type": 7, "indicator_shape": "round", "elevation": -1)",
         R"("padding": {"left": -100, "top": 1e300})"},
        {"NavigationRail", "NavigationRailDestination",
         R"("extended": "yes", "selected_index": -4, "leading": 5)",
         R"("icon": "home", "selected_icon": [1, 2])"},
        {"NavigationBar", "NavigationBarDestination",
         R"("selected_index": 1e300, "animation_duration": 9000000000000000, "label_behavior": 5,
            "overlay_color": {"hovered": 12}, "label_padding": -8)",
         R"("label": 12)"},
        {"CupertinoNavigationBar", "NavigationBarDestination",
         R"("icon_size": -30, "border": "thick")",
         R"("label": {"_c": "Text", "_i": 90, "value": "A"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.props);
        // Cleared so the traffic checked below belongs to this case alone.
        sent->messages.clear();
        showInView("[]");
        // Both destinations use the home icon; the case's bad destination props go only to the
        // second one, "B".
        showInView(
            std::string(
                R"([{"_c": "Row", "_i": 4, "expand": true, "_internals": {"host_expanded": true},
                                    "controls": [{"_c": ")") +
                c.type + R"(", "_i": 5, "expand": true, "on_change": true, )" + c.props +
                R"(, "destinations": [{"_c": ")" + c.destination +
                R"(", "_i": 11, "label": "A", "icon": )" + std::to_string(kHome) + "}, " +
                R"({"_c": ")" + c.destination + R"(", "_i": 12, "label": "B", "icon": )" +
                std::to_string(kHome) + ", " + c.destinationProps + "}]}]}]",
            R"("padding": 0, "_internals": {"host_expanded": true})");
        // Whatever the values, the control must have a non-empty box that fits in the 800×600
        // window.
        const QRectF g = geometry(5);
        ASSERT_FALSE(g.isEmpty());
        EXPECT_LE(g.width(), 800);
        EXPECT_LE(g.height(), 600);
        // The first destination's place: the top of a rail, the start of a bar.
        const QPointF first = std::string(c.type) == "NavigationRail"
                                  ? QPointF(g.left() + 20, g.top() + 30)
                                  : QPointF(g.left() + 20, g.center().y());
        click(first);
        EXPECT_EQ(sent->traffic(5, "selected_index"), (Strings{"selected_index=0", "change=0"}));
    }
}

}  // namespace
}  // namespace zuna::test
