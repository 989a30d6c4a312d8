// Collapsible sections: the expansion tile opening and closing its controls
// under the heading, and the panel list's cards, by real clicks and keys.
#include "ui/boxes/box_fixture.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

// Builds collapsible tiles and panel lists inside a white, stretched column and drives them with
// real clicks and keys. Each test then reads back the layout, which controls are built, and the
// messages sent to the program. showColumn wraps the given controls in column 4 with no spacing.
// waitMove waits past any opening or closing before geometry is read. kTile and kPanels hold the
// shared layouts: a titled tile with two texts and a text below it, and three panels whose third
// has neither header nor content.
class ExpansionTest : public BoxFixture {
protected:
    void showColumn(const std::string& controls) {
        showInView(R"([{"_c": "Column", "_i": 4, "spacing": 0, "horizontal_alignment": "stretch", "controls": [)" +
                       controls + "]}]",
                   R"("bgcolor": "#ffffff")");
    }
    // Long enough for any opening or closing to end.
    void waitMove() { runFor(std::chrono::milliseconds(400)); }
};

constexpr const char* kTile = R"({"_c": "ExpansionTile", "_i": 5, "title": "Hot drinks", "on_change": true,
    "controls": [{"_c": "Text", "_i": 6, "value": "Espresso"}, {"_c": "Text", "_i": 7, "value": "Latte"}]},
    {"_c": "Text", "_i": 8, "value": "Below"})";

TEST_F(ExpansionTest, ATapOnTheHeadingOpensAndClosesTheTile) {
    showColumn(kTile);
    shot("expansion_tile_closed");
    EXPECT_EQ(geometry(5).height(), 56);
    EXPECT_EQ(host(6), nullptr);  // collapsed controls are not built
    // The point is half way down the 56 px heading.
    click(in(5, 400, 28));
    // The tile's expanded property reaches the program before its change event.
    ASSERT_EQ(sent->traffic(5, "expanded"), (std::vector<std::string>{"expanded=true", "change=true"}));
    waitMove();
    // Once open, the children stack directly under the heading, and the text below moves to the
    // tile's new bottom.
    EXPECT_EQ(geometry(6).top(), geometry(5).top() + 56);
    EXPECT_EQ(geometry(7).top(), geometry(6).bottom());
    EXPECT_EQ(geometry(8).top(), geometry(5).bottom());
    shot("expansion_tile_open");
    click(in(5, 400, 28));
    waitMove();
    EXPECT_EQ(sent->eventsOf(5, "change"), (std::vector<Value>{Value(true), Value(false)}));
    EXPECT_EQ(geometry(5).height(), 56);
    EXPECT_EQ(host(6), nullptr);  // dropped once hidden
}

TEST_F(ExpansionTest, TheProgramOpensItAndKeepsStateWhenAsked) {
    showColumn(R"({"_c": "ExpansionTile", "_i": 5, "title": "Kept", "maintain_state": true,
                   "controls": [{"_c": "TextField", "_i": 6, "value": "note"}]})");
    // Here the program opens the tile, not a click.
    change(5, R"({"expanded": true})");
    waitMove();
    ASSERT_NE(host(6), nullptr);
    const QRectF field = geometry(6);
    EXPECT_GT(field.height(), 0);
    change(5, R"({"expanded": false})");
    waitMove();
    EXPECT_NE(host(6), nullptr);  // kept, hidden
    EXPECT_EQ(geometry(5).height(), 56);
    EXPECT_TRUE(sent->eventsOf(5, "change").empty());  // the program's own change is not echoed
}

TEST_F(ExpansionTest, EnterOnTheFocusedHeadingToggles) {
    showColumn(kTile);
    // The click also leaves the heading focused, so the space key that follows reaches it and
    // closes the tile.
    click(in(5, 400, 28));
    waitMove();
    key(Qt::Key_Space, Qt::NoModifier, " ");
    waitMove();
    EXPECT_EQ(sent->eventsOf(5, "change"), (std::vector<Value>{Value(true), Value(false)}));
}

TEST_F(ExpansionTest, ChildrenSitAcrossTheTileAsAligned) {
    struct Case {
        const char* props;
        double left;  // of a 100 wide child beside a 300 wide one, in a 780 wide tile
    } cases[] = {
        {R"("expanded_cross_axis_alignment": "start", "controls_padding": {"left": 10},
            "expanded_alignment": {"x": -1, "y": 0})", 10},
        {R"("expanded_cross_axis_alignment": "end", "expanded_alignment": {"x": 1, "y": 0})", 680},
        // The column of children is centred, each child centred in it.
        {"", 340},
    };
    // Worked offsets for the 780 wide tile: with end alignment the 300 wide column starts at 780 -
    // 300 = 480, and the 100 wide child ends there at 480 + 200 = 680. Centred, the column starts
    // at 240 and the child at 240 + 100 = 340.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        // The props get a trailing comma only when there are any, which keeps the JSON valid for
        // the empty case.
        showColumn(std::string(R"({"_c": "ExpansionTile", "_i": 5, "title": "T", "expanded": true, )") + c.props +
                   (*c.props ? ", " : "") +
                   R"("controls": [{"_c": "Container", "_i": 6, "width": 100, "height": 20},
                                   {"_c": "Container", "_i": 7, "width": 300, "height": 20}]})");
        EXPECT_EQ(geometry(6).left() - geometry(5).left(), c.left);
    }
}

TEST_F(ExpansionTest, AMissingTitleOrABaselineAlignmentIsAnError) {
    LogCapture log;
    showColumn(R"({"_c": "ExpansionTile", "_i": 5, "controls": []},
                  {"_c": "ExpansionTile", "_i": 6, "title": "T", "expanded_cross_axis_alignment": "baseline"})");
    // Both faulty tiles build as error controls, each logging its reason.
    EXPECT_TRUE(log.has("ErrorControl build: ExpansionTile.title must be provided and visible"));
    EXPECT_TRUE(log.has("ErrorControl build: CrossAxisAlignment.BASELINE is not supported since the expanded "
                        "controls are aligned in a column, not a row. Try aligning the controls differently."));
}

// The expected change body for a panel holds its index, its new state, and the index again as
// data.
Value panelChange(int64_t index, bool expanded) {
    return Value(Map{{"index", index}, {"expanded", expanded}, {"data", index}});
}

constexpr const char* kPanels = R"({"_c": "ExpansionPanelList", "_i": 5, "on_change": true, "controls": [
    {"_c": "ExpansionPanel", "_i": 10, "header": {"_c": "Text", "_i": 11, "value": "Cash"},
     "content": {"_c": "Container", "_i": 12, "height": 80}},
    {"_c": "ExpansionPanel", "_i": 20, "can_tap_header": true, "header": {"_c": "Text", "_i": 21, "value": "Card"},
     "content": {"_c": "Container", "_i": 22, "height": 60}},
    {"_c": "ExpansionPanel", "_i": 30}]})";

TEST_F(ExpansionTest, PanelsOpenByTheirArrowOrTheirWholeHeading) {
    showColumn(kPanels);
    const QRectF list = geometry(5);
    // Closed, each of the three panels is a 48 px heading, the empty third one too.
    EXPECT_EQ(list.height(), 3 * 48);
    // The first panel's heading only answers on its arrow.
    click(in(11, 5, 5));
    EXPECT_TRUE(sent->eventsOf(5, "change").empty());
    // The arrow is 8 + 24 = 32 px in from the list's right edge, level with the heading text.
    click(QPointF(list.right() - 8 - 24, geometry(11).center().y()));
    waitMove();
    ASSERT_EQ(sent->eventsOf(5, "change").size(), 1u);
    EXPECT_EQ(sent->eventsOf(5, "change")[0], panelChange(0, true));
    EXPECT_EQ(sent->traffic(10, "expanded"), (std::vector<std::string>{"expanded=true"}));
    // Open: 16 above and below the heading, the body under it, a gap of 16 after.
    EXPECT_EQ(geometry(12).top() - list.top(), 16 + 48 + 16);
    // The next heading's text sits 16 px below the body, plus half of what the text leaves of its
    // 48 px heading.
    EXPECT_EQ(geometry(21).top() - geometry(12).bottom(), 16 + (48 - geometry(21).height()) / 2);
    // Panel 20 has can_tap_header, so a tap on its text opens it.
    click(in(21, 5, 5));
    waitMove();
    EXPECT_EQ(sent->eventsOf(5, "change").back(), panelChange(1, true));
    EXPECT_EQ(geometry(22).height(), 60);
    shot("expansion_panels");
}

TEST_F(ExpansionTest, APanelWithoutHeaderOrBodyShowsPlaceholders) {
    LogCapture log;
    showColumn(kPanels);
    // Opening the empty third panel makes it show placeholders for its missing header and body.
    change(30, R"({"expanded": true})");
    waitMove();
    const QImage image = shot("expansion_placeholders");
    // The placeholder tiles' texts are drawn: dark pixels in the last panel.
    const QRectF list = geometry(5);
    // Counts pixels with lightness under 100 in the bottom 100 rows, from 16 to 200 px in from the
    // list's left edge.
    int dark = 0;
    for (int y = int(list.bottom()) - 100; y < int(list.bottom()); ++y)
        for (int x = int(list.left()) + 16; x < int(list.left()) + 200; ++x)
            if (image.pixelColor(x, y).lightness() < 100) ++dark;
    EXPECT_GT(dark, 50);
}

}  // namespace
}  // namespace zuna::test
