/*
 * Tests layoutFlex and flexIntrinsic. The fixture turns natural sizes into TestBox children and
 * wraps each one in a FlexItem with a flex factor and a loose flag. It then lays the whole list
 * out under the given constraints. Each case checks the FlexResult (size, overflow, baseline,
 * flexIgnored) together with the constraints and offset that every box recorded. The cases cover
 * main and cross alignment, tight and loose flex shares, shrink-wrap, baselines, right-to-left, an
 * unbounded main axis, overflow and intrinsic sizes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <vector>

#include "layout/flex_layout.h"
#include "test_box.h"

namespace zuna {
namespace {

using test::inf;
using test::TestBox;

// Children made from natural sizes, kept at stable addresses.
class Flex : public testing::Test {
protected:
    // Appends to the deque and stores the box's address in items, so the returned reference and
    // the pointer stay valid as later children are added. Flex 0 leaves the child inflexible; in
    // the cases below such a child gets an unbounded main axis.
    TestBox& add(Size natural, int flex = 0, bool loose = false,
                 std::optional<double> baseline = std::nullopt) {
        TestBox& box = boxes.emplace_back(natural, baseline);
        items.push_back({&box, flex, loose});
        return box;
    }
    void addRow(int count, Size natural) {
        for (int i = 0; i < count; ++i) add(natural);
    }
    // Lays out every child added so far. Repeated calls reuse the same boxes, so each box holds
    // only what the latest run told it.
    FlexResult lay(const FlexParams& params, BoxConstraints c) { return layoutFlex(params, items, c); }
    std::vector<double> xs() const {
        std::vector<double> out;
        for (const TestBox& b : boxes) out.push_back(b.offset.x);
        return out;
    }

    // A deque is used because emplace_back at its end keeps existing elements in place, whereas a
    // vector could reallocate and leave the pointers in items dangling.
    std::deque<TestBox> boxes;
    std::vector<FlexItem> items;
};

// ASSERT stops the helper on a size mismatch before indexing. The 1e-9 tolerance absorbs the
// fractional SpaceAround positions, and the streamed i names the failing child.
void expectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << i;
}

// The children and gaps take 3 × 100 + 2 × 10 = 320, leaving 280. SpaceBetween puts 140 in each of
// two gaps: 0, 110 + 140 = 250, 500. SpaceAround gives each child 280 / 3, half of it at either
// end. SpaceEvenly makes four equal slices of 70.
TEST_F(Flex, MainAlignmentAddsSpacingToWhatItSpreads) {
    // Three 100-wide children, gaps of 10, in 600: 280 left to spread.
    addRow(3, {100, 20});
    const struct {
        MainAxisAlignment main;
        std::vector<double> x;
    } cases[] = {
        {MainAxisAlignment::Start, {0, 110, 220}},
        {MainAxisAlignment::End, {280, 390, 500}},
        {MainAxisAlignment::Center, {140, 250, 360}},
        {MainAxisAlignment::SpaceBetween, {0, 250, 500}},
        {MainAxisAlignment::SpaceAround, {280.0 / 6, 250, 500 - 280.0 / 6}},
        {MainAxisAlignment::SpaceEvenly, {70, 250, 430}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.main));
        // The width is 600 rather than 320 because a row that does not shrink-wrap fills the
        // bounded maximum. The height is the tallest child.
        const FlexResult r = lay({.main = k.main, .spacing = 10}, {0, 600, 0, 100});
        EXPECT_EQ(r.size, (Size{600, 20}));
        expectNear(xs(), k.x);
    }
}

// 400 − 100 leaves 300 over 3 flex units. The tight child is forced to exactly 100, while the
// loose child with flex 2 may take 0 to 200 and keeps its natural 50. The loose child still starts
// at 200, right after the tight child's 100.
TEST_F(Flex, TightFlexFillsItsShareLooseMayStaySmaller) {
    TestBox& fixed = add({100, 10});
    TestBox& tightChild = add({50, 10}, 1);
    TestBox& looseChild = add({50, 10}, 2, true);
    lay({}, {0, 400, 0, 100});
    // 300 left: 100 per flex unit.
    EXPECT_EQ(tightChild.constraints, (BoxConstraints{100, 100, 0, 100}));
    EXPECT_EQ(looseChild.constraints, (BoxConstraints{0, 200, 0, 100}));
    EXPECT_EQ(looseChild.size.width, 50);
    EXPECT_EQ(fixed.constraints.maxWidth, inf);
    expectNear(xs(), {0, 100, 200});
}

// The 20 gap comes out of the space first: 300 − 100 − 20 = 180 for the single flex unit.
TEST_F(Flex, FlexSharesWhatInflexibleChildrenAndGapsLeave) {
    add({100, 10});
    TestBox& flexible = add({0, 10}, 1);
    lay({.spacing = 20}, {0, 300, 0, 100});
    EXPECT_EQ(flexible.size.width, 180);
}

// With shrink-wrap the row is 100 + 10 + 100 = 210, so Center has nothing to spread and the
// children start at 0.
TEST_F(Flex, ShrinkWrapTakesTheChildrensTotal) {
    addRow(2, {100, 20});
    const FlexResult r =
        lay({.main = MainAxisAlignment::Center, .spacing = 10, .shrinkWrap = true},
            {0, 600, 0, 100});
    EXPECT_EQ(r.size, (Size{210, 20}));
    expectNear(xs(), {0, 110});
}

// The small child is 20 tall in a 40-tall row: End puts it at 40 − 20 and Center at 10. Stretch
// makes the row take the full 100.
TEST_F(Flex, CrossAlignment) {
    TestBox& small = add({10, 20});
    add({10, 40});
    const struct {
        CrossAxisAlignment cross;
        double y;
        double crossSize;
    } cases[] = {
        {CrossAxisAlignment::Start, 0, 40},
        {CrossAxisAlignment::End, 20, 40},
        {CrossAxisAlignment::Center, 10, 40},
        {CrossAxisAlignment::Stretch, 0, 100},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.cross));
        const FlexResult r = lay({.cross = k.cross}, {0, 600, 0, 100});
        EXPECT_EQ(small.offset.y, k.y);
        EXPECT_EQ(r.size.height, k.crossSize);
    }
}

// Stretch gives a tight 100 only when the cross axis is bounded. With an unbounded cross the child
// stays loose and the row takes its 20.
TEST_F(Flex, StretchIsTightAcrossOnlyWhenBounded) {
    TestBox& box = add({10, 20});
    lay({.cross = CrossAxisAlignment::Stretch}, {0, 600, 0, 100});
    EXPECT_EQ(box.constraints, (BoxConstraints{0, inf, 100, 100}));
    const FlexResult r = lay({.cross = CrossAxisAlignment::Stretch}, {0, 600, 0, inf});
    EXPECT_EQ(box.constraints, (BoxConstraints{0, inf, 0, inf}));
    EXPECT_EQ(r.size.height, 20);
}

// The deepest baseline, 30, sets the line. a moves down 30 − 10 = 20. The plain child counts its
// bottom as its baseline, so it moves to 30 − 25 = 5. The height 40 is the lowest bottom, a's 20 +
// 20.
TEST_F(Flex, BaselinesLineUpAndChildrenWithoutOneSitOnTheirBottom) {
    TestBox& a = add({10, 20}, 0, false, 10);
    TestBox& b = add({10, 40}, 0, false, 30);
    TestBox& plain = add({10, 25});
    const FlexResult r = lay({.cross = CrossAxisAlignment::Baseline}, {0, 600, 0, 100});
    EXPECT_EQ(a.offset.y, 20);
    EXPECT_EQ(b.offset.y, 0);
    EXPECT_EQ(plain.offset.y, 5);
    EXPECT_EQ(r.size.height, 40);
    EXPECT_EQ(r.baseline, 30);
}

// In a right-to-left row the first child ends at the right edge (600 − 100 = 500) and the next
// sits at 500 − 10 − 100 = 390. In the column the tight width 300 places each 100-wide child at
// 300 − 100 = 200.
TEST_F(Flex, RightToLeft) {
    addRow(2, {100, 20});
    lay({.spacing = 10, .rtl = true}, {0, 600, 0, 100});
    expectNear(xs(), {500, 390});

    // A column keeps its order downwards; its cross start is the right edge.
    const FlexResult r = lay({.direction = Axis::Vertical, .rtl = true}, {300, 300, 0, 600});
    EXPECT_EQ(r.size, (Size{300, 600}));
    EXPECT_EQ(boxes[0].offset, (Offset{200, 0}));
    EXPECT_EQ(boxes[1].offset, (Offset{200, 20}));
}

// With an infinite main axis the flexible child is laid out like an inflexible one at its content
// size, 100 + 50 = 150. The result sets flexIgnored instead of returning an infinite width.
TEST_F(Flex, UnboundedMainLaysFlexibleChildrenOutByContentAndSaysSo) {
    add({100, 10});
    TestBox& flexible = add({50, 10}, 1);
    const FlexResult r = lay({.direction = Axis::Horizontal}, {0, inf, 0, 100});
    EXPECT_TRUE(r.flexIgnored);
    EXPECT_EQ(flexible.constraints.maxWidth, inf);
    EXPECT_EQ(r.size, (Size{150, 10}));
    EXPECT_TRUE(std::isfinite(r.size.width));

    EXPECT_FALSE(lay({}, {0, 600, 0, 100}).flexIgnored);
}

// 3 × 300 + 2 × 10 = 920 in 600 overflows by 320. Center is then dropped and children run from 0.
// In the second layout 3 × 100 + 2 × 10 = 320 fits exactly, so nothing is reported.
TEST_F(Flex, OverflowIsReportedAndChildrenStartAtTheStart) {
    addRow(3, {300, 10});
    const FlexResult r =
        lay({.main = MainAxisAlignment::Center, .spacing = 10}, {0, 600, 0, 100});
    EXPECT_EQ(r.size.width, 600);
    EXPECT_DOUBLE_EQ(r.overflow, 320);
    expectNear(xs(), {0, 310, 620});

    items.clear();
    boxes.clear();
    addRow(3, {100, 10});
    EXPECT_EQ(lay({.spacing = 10}, {0, 320, 0, 100}).overflow, 0);
}

// 100 + 150 + 20: a unit must be max(30 / 1, 100 / 2) = 50 wide so that every flexible child gets
// its natural width. The inflexible child adds 100 and the two gaps add 20. The row's MinHeight is
// the tallest child; the column's MaxWidth is the widest.
TEST_F(Flex, IntrinsicSizes) {
    add({100, 30});
    add({30, 10}, 1);
    add({100, 20}, 2);
    const FlexParams row{.spacing = 10};
    // The flexible children need 50 per flex unit: 150 for the three units.
    EXPECT_EQ(flexIntrinsic(row, items, IntrinsicKind::MaxWidth, inf), 100 + 150 + 20);
    EXPECT_EQ(flexIntrinsic(row, items, IntrinsicKind::MinHeight, 500), 30);
    const FlexParams column{.direction = Axis::Vertical, .spacing = 10};
    EXPECT_EQ(flexIntrinsic(column, items, IntrinsicKind::MaxWidth, inf), 100);
}

}  // namespace
}  // namespace zuna
