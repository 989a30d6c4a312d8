/*
 * Tests layoutResponsiveRow, responsiveChildWidth and getBreakpointNumber. Each child takes a span
 * of columns. The row turns spans into widths net of spacing, fills runs left to right and starts
 * a new run when the spans pass the column count. Children with a span of 0 are never laid out.
 * The last test picks a child's span from a value per breakpoint according to the page width.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "layout/responsive_row.h"
#include "utils/parsers/responsive_number.h"
#include "test_box.h"

namespace zuna {
namespace {

using test::inf;
using test::TestBox;

class ResponsiveRow : public testing::Test {
protected:
    // Children default to 0 × 30 natural, and the deque keeps the boxes at fixed addresses for the
    // pointers in items.
    TestBox& add(double col, Size natural = {0, 30}) {
        TestBox& box = boxes.emplace_back(natural);
        items.push_back({&box, col});
        return box;
    }
    ResponsiveRowResult lay(double width, ResponsiveRowParams params = {}) {
        return layoutResponsiveRow(params, items, {0, width, 0, inf});
    }

    std::deque<TestBox> boxes;
    std::vector<ResponsiveRowItem> items;
};

// Per the width cases below, one column is (1000 − 11 × 10) / 12 and a span of 6 adds its 5 inner
// gaps, making 445 + 50 = 495.
TEST_F(ResponsiveRow, TwoHalvesShareOneRunWithAGapJustUnderTheSpacing) {
    TestBox& a = add(6);
    TestBox& b = add(6);
    const ResponsiveRowResult r = lay(1000);
    EXPECT_FALSE(r.wrapped);
    EXPECT_DOUBLE_EQ(a.size.width, 495);
    EXPECT_DOUBLE_EQ(b.size.width, 495);
    EXPECT_EQ(a.offset.y, b.offset.y);
    EXPECT_NEAR(b.offset.x - (a.offset.x + a.size.width), 9.9, 1e-9);
    EXPECT_EQ(r.size, (Size{1000, 30}));
}

// The zero-span child is never laid out, so the next child starts at x 0 and both halves stay on y
// 0.
TEST_F(ResponsiveRow, ZeroColumnsHidesAChildAndDoesNotCount) {
    TestBox& hidden = add(0);
    add(6);
    add(6);
    const ResponsiveRowResult r = lay(1000);
    EXPECT_FALSE(r.wrapped);
    EXPECT_EQ(hidden.layouts, 0);
    EXPECT_EQ(boxes[1].offset.x, 0);
    EXPECT_EQ(boxes[2].offset.y, 0);
}

// Spans 6 + 4 = 10 fit in 12, but the third 4 would make 14. It starts a run at 30 + 5 = 35, and
// the row is 35 + 30 = 65 tall.
TEST_F(ResponsiveRow, ColumnsBeyondTheRowFlowIntoTheNextRun) {
    add(6);
    add(4);
    TestBox& third = add(4);
    const ResponsiveRowResult r = lay(1000, {.runSpacing = 5});
    EXPECT_TRUE(r.wrapped);
    EXPECT_EQ(third.offset, (Offset{0, 35}));
    EXPECT_EQ(r.size, (Size{1000, 65}));
}

// Twelve span-1 widths built from 1003.7 and 7.3 are summed in floating point, yet they must all
// stay in the first run. Only the extra 0.5 moves to the next run.
TEST_F(ResponsiveRow, EveryColumnFilledExactlyStaysInOneRun) {
    for (int i = 0; i < 12; ++i) add(1);
    add(0.5);  // tips the sum over, so the children flow as runs
    const ResponsiveRowResult r = lay(1003.7, {.spacing = 7.3});
    EXPECT_TRUE(r.wrapped);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(boxes[i].offset.y, 0) << i;
    EXPECT_EQ(boxes[12].offset, (Offset{0, 40}));
}

// The width for span c is c × (width − (columns − 1) × spacing) / columns + (c − 1) × spacing,
// e.g. 2 × (600 − 60) / 4 + 20 = 290. When the gaps exceed the width, 10 − 1100, the result is
// clamped to 0.
TEST_F(ResponsiveRow, ChildWidths) {
    const struct {
        double width, columns, spacing, col, expected;
    } cases[] = {
        {1000, 12, 10, 6, 495},  {1000, 12, 10, 12, 1000}, {1000, 12, 10, 1, 890.0 / 12},
        {1000, 12, 0, 3, 250},   {600, 4, 20, 2, 290},      {10, 12, 100, 1, 0},
    };
    for (const auto& k : cases) {
        EXPECT_DOUBLE_EQ(responsiveChildWidth(k.width, k.columns, k.spacing, k.col), k.expected)
            << k.width << " " << k.columns << " " << k.spacing << " " << k.col;
    }
}

// An infinite width gives no column width, so the result only sets the flag and no child is laid
// out.
TEST_F(ResponsiveRow, UnboundedWidthLaysNothingOut) {
    TestBox& child = add(6);
    const ResponsiveRowResult r = lay(inf);
    EXPECT_TRUE(r.unboundedWidth);
    EXPECT_EQ(child.layouts, 0);
}

// The empty key holds the default. Per the cases, sm takes effect from 576 and lg from 992, and a
// width between the two keeps the sm value.
TEST(ResponsiveBreakpoints, LargestReachedBreakpointWithAValueElseTheDefault) {
    const ResponsiveNumber col{{{"sm", 6}, {"lg", 4}, {"", 12}}};
    const struct {
        double pageWidth, expected;
    } cases[] = {{0, 12}, {575, 12}, {576, 6}, {991, 6}, {992, 4}, {5000, 4}};
    for (const auto& k : cases) {
        EXPECT_EQ(getBreakpointNumber(col, defaultBreakpoints(), k.pageWidth), k.expected)
            << k.pageWidth;
    }
}

}  // namespace
}  // namespace zuna
