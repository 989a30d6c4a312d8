/*
 * Tests gridCells and layoutGridViewport. gridCells derives how many cells fit across and the cell
 * size from the cross extent, a run count or a maximum cell width, the gaps and the aspect ratio.
 * layoutGridViewport measures and places only the items of lines near the scroll offset, through a
 * MeasureItem callback that the fixture counts and whose last constraints it records.
 */
#include <gtest/gtest.h>

#include "layout/grid_viewport.h"
#include "test_box.h"

namespace zuna {
namespace {

using test::inf;

// 3 × 100 + 2 × 10 = 320, so the first case has gaps of 10 between cells, and aspect ratio 2 gives
// main 50. In 310, two cells make (310 − 10) / 2 = 150, which is within the maximum. A run count
// of 0 yields a single square cell as wide as the cross extent.
TEST(GridCells, CountAcrossAndCellSize) {
    const struct {
        GridViewportParams params;
        int perLine;
        double cross, main;
    } cases[] = {
        {{.crossExtent = 320, .runsCount = 3, .childAspectRatio = 2}, 3, 100, 50},
        // 155 would be over the maximum, so three cells of 100.
        {{.crossExtent = 320, .maxCrossExtent = 150}, 3, 100, 100},
        {{.crossExtent = 310, .maxCrossExtent = 150}, 2, 150, 150},
        {{.crossExtent = 50, .maxCrossExtent = 150}, 1, 50, 50},
        {{.crossExtent = 320, .runsCount = 0, .runSpacing = 0}, 1, 320, 320},
    };
    for (const auto& k : cases) {
        const GridCells cells = gridCells(k.params);
        EXPECT_EQ(cells.perLine, k.perLine) << k.params.crossExtent;
        EXPECT_DOUBLE_EQ(cells.cross, k.cross);
        EXPECT_DOUBLE_EQ(cells.main, k.main);
    }
}

// A line is 50 long plus a gap of 10, so lines start every 60.
class LazyGrid : public testing::Test {
protected:
    // 100 000 items, three 100 × 50 cells a line, lines every 60.
    GridViewportParams params{.itemCount = 100000,
                          .viewportExtent = 600,
                          .crossExtent = 320,
                          .runsCount = 3,
                          .childAspectRatio = 2};
    int measured = 0;
    BoxConstraints given;
    // Returning the maximum size means a tight constraint comes back as the cell size, and given
    // keeps the latest one.
    MeasureItem measure = [this](int, const BoxConstraints& c) {
        ++measured;
        given = c;
        return Size{c.maxWidth, c.maxHeight};
    };
};

TEST_F(LazyGrid, MaterialisesTheVisibleLinesAndTheCacheOnly) {
    params.scrollOffset = 60000;  // line 1000 at the top
    const ViewportItems r = layoutGridViewport(params, measure);
    // [59 750, 60 850): lines 996 to 1014.
    ASSERT_EQ(r.items.size(), 19u * 3);
    EXPECT_EQ(r.items.front().index, 996 * 3);
    EXPECT_EQ(r.items[1].offset, (Offset{110, 996 * 60.0}));
    EXPECT_EQ(measured, 57);
    EXPECT_EQ(given, tight({100, 50}));
    // 33 334 lines, the last one partly filled.
    EXPECT_EQ(r.totalExtent, 33334 * 50.0 + 33333 * 10.0);
}

TEST_F(LazyGrid, LastLineStopsAtTheLastItemAndHorizontalSwapsAxes) {
    params.scrollOffset = 2'000'000;
    EXPECT_EQ(layoutGridViewport(params, measure).items.back().index, 99999);

    params.axis = Axis::Horizontal;
    params.scrollOffset = 0;
    const ViewportItems r = layoutGridViewport(params, measure);
    EXPECT_EQ(r.items[4].offset, (Offset{60, 110}));
    EXPECT_EQ(given, tight({50, 100}));
}

// Without a bounded cross extent no cell size can be derived, so nothing is measured.
TEST_F(LazyGrid, UnboundedCrossGivesNoCells) {
    params.crossExtent = inf;
    EXPECT_TRUE(layoutGridViewport(params, measure).items.empty());
    EXPECT_EQ(measured, 0);
}

}  // namespace
}  // namespace zuna
