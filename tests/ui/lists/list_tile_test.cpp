// The list tile: its heights and places by lines and density, what a tap
// does (toggling the input it holds, then the click), and the iOS row.
#include "ui/boxes/box_fixture.h"
#include "ui/scrolling/pointer.h"
#include "utils/theme/theme.h"

namespace zuna::test {
namespace {

// Places list tiles in a stretched column with no spacing and checks their heights and where
// leading, title and trailing sit. It also checks what a tap toggles and sends, the tiles'
// colours, and the iOS tile's sizes. showTiles takes the tiles' JSON and, unless other view
// properties are given, a white background, so colour checks read the tile's own fill. Each test
// builds several tiles at once and reads them back by id.
class ListTileTest : public BoxFixture {
protected:
    void showTiles(const std::string& tiles, const std::string& viewProps = R"("bgcolor": "#ffffff")") {
        showInView(R"([{"_c": "Column", "_i": 4, "spacing": 0, "horizontal_alignment": "stretch", "controls": [)" +
                       tiles + "]}]",
                   viewProps);
    }
};

TEST_F(ListTileTest, HeightsFollowTheLinesAndDensity) {
    // One line is 56 px and each further line adds 16 (72, 88); dense or compact density gives 48,
    // and min_height raises it to 100.
    struct Case {
        const char* tile;
        double height;
    } cases[] = {
        {R"("title": "Espresso")", 56},
        {R"("title": "Espresso", "subtitle": "2.40")", 72},
        {R"("title": "Espresso", "subtitle": "Short, strong", "is_three_line": true)", 88},
        {R"("title": "Espresso", "dense": true)", 48},
        {R"("title": "Espresso", "visual_density": "compact")", 48},
        {R"("title": "Espresso", "min_height": 100)", 100},
    };
    // Tile ids run from 10 in case order; id is reset below to read each one back.
    std::string tiles;
    int64_t id = 10;
    for (const Case& c : cases) {
        if (!tiles.empty()) tiles += ",";
        tiles += R"({"_c": "ListTile", "_i": )" + std::to_string(id++) + ", " + c.tile + "}";
    }
    showTiles(tiles);
    id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        EXPECT_EQ(geometry(id++).height(), c.height);
    }
}

TEST_F(ListTileTest, TheTitleStandsAfterTheLeadingPlaceOnTheReadingSide) {
    showTiles(R"({"_c": "ListTile", "_i": 5, "leading": {"_c": "Icon", "_i": 6, "icon": 57344},
                  "title": {"_c": "Text", "_i": 7, "value": "Espresso"},
                  "trailing": {"_c": "Text", "_i": 8, "value": "2.40"}},
                 {"_c": "ListTile", "_i": 15, "rtl": true, "leading": {"_c": "Icon", "_i": 16, "icon": 57344},
                  "title": {"_c": "Text", "_i": 17, "value": "Espresso"}})");
    const QRectF tile = geometry(5);
    // 16 of padding, 24 for the leading place, 16 of gap.
    EXPECT_EQ(geometry(6).left() - tile.left(), 16);
    EXPECT_EQ(geometry(7).left() - tile.left(), 56);
    // The trailing text ends 24 px from the tile's right edge.
    EXPECT_EQ(tile.right() - geometry(8).right(), 24);
    EXPECT_NEAR(geometry(7).center().y(), tile.center().y(), 1);
    // With rtl, the same places are measured from the right edge.
    const QRectF mirrored = geometry(15);
    EXPECT_EQ(mirrored.right() - geometry(16).right(), 16);
    EXPECT_EQ(mirrored.right() - geometry(17).right(), 56);
}

TEST_F(ListTileTest, ATapTogglesTheInputsThenSendsTheClick) {
    showTiles(R"({"_c": "ListTile", "_i": 5, "toggle_inputs": true, "on_click": true, "title": "Gift wrap",
                  "leading": {"_c": "Checkbox", "_i": 6, "value": false, "on_change": true}},
                 {"_c": "ListTile", "_i": 7, "toggle_inputs": true, "title": "Receipt by mail",
                  "trailing": {"_c": "Switch", "_i": 8, "value": true, "on_change": true}},
                 {"_c": "ListTile", "_i": 9, "toggle_inputs": true, "on_click": true, "disabled": true,
                  "title": "Loyalty", "leading": {"_c": "Checkbox", "_i": 10, "value": false, "on_change": true}},
                 {"_c": "ListTile", "_i": 11, "title": "No handler",
                  "leading": {"_c": "Checkbox", "_i": 12, "value": false, "on_change": true}})");
    // Each tile is clicked 60 px in from its right edge and 20 px down, away from the leading
    // place.
    for (int64_t tile : {5, 7, 9, 11}) click(in(tile, geometry(tile).width() - 60, 20));
    // Tile 5 flips its checkbox, value first and then change, and also sends its own click.
    EXPECT_EQ(sent->traffic(6), (std::vector<std::string>{"value=true", "change=true"}));
    EXPECT_EQ(sent->eventsOf(5, "click").size(), 1u);
    // Tile 7 has no on_click, yet toggle_inputs still flips its switch from true to false.
    EXPECT_EQ(sent->traffic(8), (std::vector<std::string>{"value=false", "change=false"}));
    // Disabled, or with nothing to do on a tap: nothing happens.
    EXPECT_TRUE(sent->traffic(9).empty());
    EXPECT_TRUE(sent->traffic(10).empty());
    // Tile 11 has neither toggle_inputs nor on_click, so its checkbox is left alone.
    EXPECT_TRUE(sent->traffic(12).empty());
    // The toggle comes before the click.
    std::vector<std::string> order;
    // Only control events are kept, so the check sees change, click, change from tiles 5 and 7 in
    // click order.
    for (const Message& m : sent->messages) {
        if (m.action != MessageAction::controlEvent) continue;
        order.push_back(std::string(m.body.find("name")->text()));
    }
    EXPECT_EQ(order, (std::vector<std::string>{"change", "click", "change"}));
}

TEST_F(ListTileTest, SelectedAndHoveredTilesTakeTheirColours) {
    showTiles(R"({"_c": "ListTile", "_i": 5, "title": "Espresso", "selected": true, "selected_tile_color": "#ffe0b2"},
                 {"_c": "ListTile", "_i": 6, "title": "Latte", "bgcolor": "#e0f7fa", "on_click": true})");
    const QImage idle = shot("list_tile_colours");
    // A point 4 px in from the corner shows the tile's fill.
    EXPECT_TRUE(sameColor(idle.pixelColor(in(5, 4, 4).toPoint()), QColor("#ffe0b2")));
    EXPECT_TRUE(sameColor(idle.pixelColor(in(6, 4, 4).toPoint()), QColor("#e0f7fa")));
    // Hovering the clickable tile must move its fill away from the plain bgcolor.
    hover(*window, in(6, 100, 20));
    settle();
    const QImage hovered = shot("list_tile_hovered");
    EXPECT_FALSE(sameColor(hovered.pixelColor(in(6, 4, 4).toPoint()), QColor("#e0f7fa"), 2));
}

TEST_F(ListTileTest, TheIosRowIsLowerAndStartsFurtherIn) {
    showTiles(R"({"_c": "CupertinoListTile", "_i": 5, "title": {"_c": "Text", "_i": 6, "value": "Wi-Fi"}},
                 {"_c": "CupertinoListTile", "_i": 7, "title": "Bluetooth", "subtitle": "On"})");
    // One line is 44 px high, the title starts 20 px in, and a subtitle makes the tile 58 px high.
    EXPECT_EQ(geometry(5).height(), 44);
    EXPECT_EQ(geometry(6).left() - geometry(5).left(), 20);
    EXPECT_EQ(geometry(7).height(), 58);
}

}  // namespace
}  // namespace zuna::test
