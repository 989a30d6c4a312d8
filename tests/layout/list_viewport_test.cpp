#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "layout/extent_index.h"
#include "layout/list_viewport.h"
#include "layout/strided_range.h"
#include "test_box.h"

namespace zuna {
namespace {

using test::inf;

TEST(StridedRange, ItemsOverlappingTheSpan) {
    // Items 40 long every 50: item i covers [50i, 50i + 40).
    const struct {
        double start, end;
        int count;
        IndexRange expected;
    } cases[] = {
        {0, 100, 10, {0, 2}},
        {95, 100, 10, {2, 2}},  // in the gap after item 1
        {90, 140, 10, {2, 3}},
        {-250, 60, 10, {0, 2}},
        {0, inf, 10, {0, 10}},
        {1e9, 2e9, 10, {10, 10}},
        {0, 100, 0, {0, 0}},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(stridedRange(k.start, k.end, 40, 50, k.count), k.expected)
            << k.start << ".." << k.end;
    }
}

TEST(ExtentIndex, MeasuredItemsExactTheRestAtTheAverage) {
    ExtentIndex index;
    index.resize(10);
    index.setExtent(0, 10);
    index.setExtent(1, 30);
    index.setEstimate(index.averageMeasured());  // 20
    EXPECT_EQ(index.offsetOf(2, 5), 50);
    EXPECT_EQ(index.offsetOf(5, 5), 40 + 3 * 20 + 5 * 5);
    EXPECT_EQ(index.lastStartingAtOrBefore(124.9, 5), 4);
    EXPECT_EQ(index.lastStartingAtOrBefore(125, 5), 5);
    EXPECT_EQ(index.lastStartingAtOrBefore(1e9, 5), 10);

    index.resize(4);  // keeps what was measured below the new count
    EXPECT_EQ(index.measuredCount(), 2);
    EXPECT_EQ(index.offsetOf(4, 0), 80);
    index.forget(1);
    EXPECT_EQ(index.offsetOf(2, 0), 30);
    EXPECT_EQ(index.measured(1), std::nullopt);
    EXPECT_EQ(index.measuredBefore(4), 1);
    EXPECT_EQ(index.averageMeasured(), 10);
}

// Lays items out by recording the calls; extents come from a rule.
class LazyList : public testing::Test {
protected:
    MeasureItem measurer(double (*extentOf)(int)) {
        return [this, extentOf](int index, const BoxConstraints& c) {
            ++measured;
            lastConstraints = c;
            return Size{c.maxWidth, constrainHeight(c, extentOf(index))};
        };
    }
    ListViewportParams at(double offset) const {
        ListViewportParams params = base;
        params.scrollOffset = offset;
        return params;
    }
    std::map<int, double> offsetsByIndex(const ViewportItems& r) const {
        std::map<int, double> out;
        for (const ItemPlacement& p : r.items) out[p.index] = p.offset.y;
        return out;
    }

    static constexpr int kItems = 100000;
    ListViewportParams base{.itemCount = kItems, .viewportExtent = 600, .crossExtent = 300};
    int measured = 0;
    BoxConstraints lastConstraints;
};

double fifty(int) { return 50; }
// 20, 30, 40, 50, 60 over and over: 200 per five items.
double cycling(int index) { return 20 + (index % 5) * 10; }

double cyclingOffset(int index) {
    double offset = 0;
    for (int i = 0; i < index; ++i) offset += cycling(i);
    return offset;
}

TEST_F(LazyList, FixedExtentMaterialisesOnlyTheVisiblePartAndTheCache) {
    base.itemExtent = 50;
    ListViewport list;
    const ViewportItems r = list.layout(at(2'000'000), measurer(fifty));
    // [2 000 000 − 250, 2 000 000 + 600 + 250) holds items 39 995 to 40 016.
    ASSERT_EQ(r.items.size(), 22u);
    EXPECT_EQ(r.items.front().index, 39995);
    EXPECT_EQ(r.items.back().index, 40016);
    EXPECT_EQ(r.items.front().offset, (Offset{0, 39995 * 50.0}));
    EXPECT_EQ(measured, 22);
    EXPECT_EQ(lastConstraints, (BoxConstraints{300, 300, 50, 50}));
    EXPECT_EQ(r.totalExtent, kItems * 50.0);
}

TEST_F(LazyList, FixedExtentWithSpacingAndHorizontalAxis) {
    base.itemExtent = 40;
    base.spacing = 10;
    base.axis = Axis::Horizontal;
    ListViewport list;
    const ViewportItems r = list.layout(at(0), measurer(fifty));
    EXPECT_EQ(r.items.size(), 17u);  // up to 850
    EXPECT_EQ(r.items[1].offset, (Offset{50, 0}));
    EXPECT_EQ(lastConstraints, (BoxConstraints{40, 40, 300, 300}));
    EXPECT_EQ(r.totalExtent, kItems * 40.0 + (kItems - 1) * 10.0);
}

TEST_F(LazyList, VariableExtentsAreMeasuredOnlyWhereMaterialised) {
    ListViewport list;
    const ViewportItems first = list.layout(at(0), measurer(cycling));
    // Up to 850: 4 × 200 for twenty items, then 20 and 30.
    ASSERT_EQ(first.items.size(), 22u);
    EXPECT_EQ(measured, 22);  // the item measured for the estimate is not measured twice
    for (const ItemPlacement& p : first.items) EXPECT_EQ(p.offset.y, cyclingOffset(p.index));
    EXPECT_EQ(lastConstraints, (BoxConstraints{300, 300, 0, inf}));
    // The unmeasured rest counts at the average so far.
    EXPECT_DOUBLE_EQ(first.totalExtent, 850 + (kItems - 22) * (850.0 / 22));

    measured = 0;
    const ViewportItems second = list.layout(at(400), measurer(cycling));
    EXPECT_LT(measured, 60);
    EXPECT_EQ(second.scrollCorrection, 0);
    for (const ItemPlacement& p : second.items) EXPECT_EQ(p.offset.y, cyclingOffset(p.index));
    EXPECT_LE(second.items.front().offset.y, 150);
    EXPECT_GE(second.items.back().offset.y + second.items.back().size.height, 1250);
}

TEST_F(LazyList, ScrollingToAndFroCostsTheVisibleItemsAndKeepsTheScreenStill) {
    ListViewport list;
    list.layout(at(0), measurer(cycling));
    // A jump to the middle lands on estimated offsets...
    double offset = 2'000'000;
    ViewportItems previous = list.layout(at(offset), measurer(cycling));
    EXPECT_EQ(previous.scrollCorrection, 0);
    ASSERT_FALSE(previous.items.empty());
    EXPECT_LE(previous.items.front().offset.y, offset - 250);
    EXPECT_GE(previous.items.back().offset.y + previous.items.back().size.height, offset + 850);

    // ...and scrolling back up measures items above, which moves the items
    // shown before by exactly the correction, never more than the new items
    // differ from the estimate.
    for (int step = 0; step < 20; ++step) {
        offset -= 300;
        measured = 0;
        const ViewportItems next = list.layout(at(offset), measurer(cycling));
        EXPECT_LT(measured, 60) << step;
        EXPECT_LT(std::abs(next.scrollCorrection), 300) << step;
        const auto before = offsetsByIndex(previous);
        for (const ItemPlacement& p : next.items) {
            auto it = before.find(p.index);
            if (it != before.end()) {
                EXPECT_NEAR(p.offset.y - it->second, next.scrollCorrection, 1e-6) << p.index;
            }
        }
        offset += next.scrollCorrection;
        previous = next;
    }

    // Back at the top every offset is exact again.
    measured = 0;
    const ViewportItems top = list.layout(at(0), measurer(cycling));
    EXPECT_LT(measured, 60);
    for (const ItemPlacement& p : top.items) EXPECT_EQ(p.offset.y, cyclingOffset(p.index));
}

TEST_F(LazyList, CountAndCrossChanges) {
    ListViewport list;
    list.layout(at(0), measurer(cycling));
    EXPECT_EQ(list.extents().measuredCount(), 22);

    base.itemCount = 10;  // fewer items: what is left keeps its measurements
    const ViewportItems r = list.layout(at(0), measurer(cycling));
    EXPECT_EQ(r.items.size(), 10u);
    EXPECT_EQ(r.totalExtent, cyclingOffset(10));

    base.crossExtent = 200;  // a narrower list: old measurements no longer hold
    list.layout(at(1e6), measurer(cycling));
    EXPECT_LT(list.extents().measuredCount(), 10);

    base.itemCount = 0;
    EXPECT_TRUE(list.layout(at(0), measurer(cycling)).items.empty());
}

}  // namespace
}  // namespace zuna
