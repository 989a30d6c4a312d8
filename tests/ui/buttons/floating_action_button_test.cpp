// The floating action button: its sizes, its look and its error.
#include "support/log_capture.h"
#include "ui/boxes/box_fixture.h"
#include "utils/theme/theme.h"

namespace zuna::test {
namespace {

class FloatingActionButtonTest : public BoxFixture {
protected:
    // The row is given start vertical alignment, so each button keeps its own height instead of
    // taking the row's height; the exact size checks below depend on this.
    void showButtons(const std::string& controls) {
        showInView(R"([{"_c": "Row", "_i": 4, "vertical_alignment": "start", "controls": [)" + controls + "]}]",
                   R"("padding": 20, "bgcolor": "#ffffff")");
    }
};

TEST_F(FloatingActionButtonTest, RegularMiniAndExtendedSizes) {
    showButtons(R"({"_c": "FloatingActionButton", "_i": 5, "icon": 68256},
                   {"_c": "FloatingActionButton", "_i": 6, "icon": 68256, "mini": true},
                   {"_c": "FloatingActionButton", "_i": 7, "icon": 68256, "content": "New sale", "on_click": true},
                   {"_c": "FloatingActionButton", "_i": 8, "content": "Go"})");
    const QImage image = shot("floating_action_buttons");
    EXPECT_EQ(geometry(5).size(), QSizeF(56, 56));
    EXPECT_EQ(geometry(6).size(), QSizeF(40, 40));
    EXPECT_EQ(geometry(7).height(), 56);
    // 16 + 24 + 8 + 20 + 40 adds up to 108. The extended button, with an icon and a label, must be
    // wider than that while keeping the regular height of 56.
    EXPECT_GT(geometry(7).width(), 16 + 24 + 8 + 20 + 40);
    // Button 8 has content but no icon, and it stays the regular 56 by 56 circle rather than
    // taking the extended shape.
    EXPECT_EQ(geometry(8).size(), QSizeF(56, 56));
    const QColor container = color(theme(5).scheme(ColorRole::PrimaryContainer));
    // The point 6 across and 20 down lies inside every button, including the 40-pixel mini one.
    // There each button must show the theme's primary container colour, since none of them sets
    // its own.
    for (int64_t id : {5, 6, 7, 8}) EXPECT_TRUE(sameColor(image.pixelColor(in(id, 6, 20).toPoint()), container)) << id;
    click(in(7, 20, 20));
    EXPECT_EQ(sent->eventsOf(7, "click").size(), 1u);
}

// A button with neither icon nor content logs the build error. Once an icon arrives through a
// change, the real button is built in its place, and the red bgcolor given from the start is
// applied.
TEST_F(FloatingActionButtonTest, NothingToShowIsAnError) {
    LogCapture log;
    showButtons(R"({"_c": "FloatingActionButton", "_i": 5, "bgcolor": "#ff0000"})");
    EXPECT_TRUE(log.hasLine("ErrorControl build: FloatingActionButton has nothing to display. Provide at minimum "
                            "one of these: icon, content"));
    change(5, R"({"icon": 68256})");
    EXPECT_EQ(geometry(5).size(), QSizeF(56, 56));
    EXPECT_TRUE(sameColor(grab().pixelColor(in(5, 6, 20).toPoint()), QColor(255, 0, 0)));
}

}  // namespace
}  // namespace zuna::test
