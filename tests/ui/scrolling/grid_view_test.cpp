// GridView: cells per line by count or by maximum extent, their shape,
// lazy building and the unbounded height of a sideways grid.

#include "controls/scrolling/grid_view_control.h"
#include "scroll_fixture.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

class GridViewTest : public ScrollFixture {
protected:
    void showGrid(std::string_view props, int n) {
        const std::string cells = controlList(n, [](int i) {
            return R"({"_c": "Container", "_i": )" + std::to_string(100 + i) + "}";
        });
        present(R"([{"_c": "GridView", "_i": 4, )" + std::string(props) + R"(, "controls": )" +
                cells + "}]");
    }
    QRectF cell(int index) const {
        return geometry(100 + index).translated(-geometry(4).topLeft());
    }
};

TEST_F(GridViewTest, CellsPerLineAndTheirShape) {
    struct Case {
        const char* props;
        QRectF second;  // where cell 1 is
        QRectF below;   // where the first cell of the second line is
        int perLine;
    };
    // 800 across: four cells with three gaps of 10 are 192.5 wide.
    const Case cases[] = {
        {R"("height": 500, "runs_count": 4)",
         {202.5, 0, 192.5, 192.5},
         {0, 202.5, 192.5, 192.5},
         4},
        {R"("height": 500, "runs_count": 4, "child_aspect_ratio": 2)",
         {202.5, 0, 192.5, 96.25},
         {0, 106.25, 192.5, 96.25},
         4},
        {R"("height": 500, "runs_count": 2, "spacing": 0, "run_spacing": 0)",
         {400, 0, 400, 400},
         {0, 400, 400, 400},
         2},
        // As many as keep each at most 150: six of 125.
        {R"("height": 500, "max_extent": 150)", {135, 0, 125, 125}, {0, 135, 125, 125}, 6},
        {R"("height": 500, "runs_count": 2, "spacing": 0, "run_spacing": 0, "padding": 20)",
         {400, 20, 380, 380},
         {20, 400, 380, 380},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        showGrid(c.props, 20);
        EXPECT_EQ(cell(1), c.second);
        EXPECT_EQ(cell(c.perLine), c.below);
    }
}

TEST_F(GridViewTest, OnlyTheLinesInViewAreBuilt) {
    showGrid(R"("height": 500, "runs_count": 4, "spacing": 0, "run_spacing": 0)", 10'000);
    // Lines of 200: three in 500, one more in the 250 of cache.
    EXPECT_EQ(elementOf<GridViewControl>(4)->builtItemCount(), 16u);
    invoke(4, "scroll_to", R"({"offset": -1})");
    EXPECT_EQ(geometry(100 + 9'999).bottom(), geometry(4).bottom());
    EXPECT_EQ(host(100), nullptr);
}

TEST_F(GridViewTest, ASidewaysGridNeedsABoundedHeight) {
    LogCapture log;
    showGrid(R"("horizontal": true)", 4);
    EXPECT_TRUE(
        log.has("ErrorControl build: Error displaying GridViewControl: height is unbounded."));
    EXPECT_TRUE(log.hasLine("GridView build: 4"));
    log.clear();
    showGrid(R"("horizontal": true, "height": 100, "runs_count": 1)", 4);
    EXPECT_FALSE(log.has("ErrorControl"));
    EXPECT_EQ(cell(1), QRectF(110, 0, 100, 100));
}

}  // namespace
}  // namespace zuna::test
