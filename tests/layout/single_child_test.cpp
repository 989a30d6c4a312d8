/*
 * Tests the single-child layouts: padding, align, constrained box, aspect ratio, intrinsic width
 * and height. Each case lays out a TestBox through a free function and checks the returned size
 * together with the constraints and offset the child recorded. Most of the layouts are also
 * checked with no child and through their intrinsic counterpart.
 */
#include <gtest/gtest.h>

#include "layout/single_child.h"
#include "test_box.h"

namespace zuna {
namespace {

using test::inf;
using test::TestBox;

const BoxConstraints kUnboundedSpace{0, inf, 0, inf};

// The insets map to left 1, top 2, right 3, bottom 4: the child sits at (1, 2) and the box grows
// by 4 across and 6 down. Under a tight 100 the child gets a tight 96 × 94, and with no child only
// the padding remains.
TEST(Padding, AddsAroundTheChildEvenInUnboundedSpace) {
    TestBox child({50, 20});
    const EdgeInsets padding{1, 2, 3, 4};
    EXPECT_EQ(layoutPadding(&child, padding, kUnboundedSpace), (Size{54, 26}));
    EXPECT_EQ(child.offset, (Offset{1, 2}));
    EXPECT_EQ(child.constraints, kUnboundedSpace);

    EXPECT_EQ(layoutPadding(&child, padding, tight({100, 100})), (Size{100, 100}));
    EXPECT_EQ(child.constraints, tight({96, 94}));
    EXPECT_EQ(layoutPadding(nullptr, padding, kUnboundedSpace), (Size{4, 6}));
    EXPECT_EQ(paddingIntrinsic(&child, padding, IntrinsicKind::MaxWidth, inf), 54);
}

// Centred in 200 × 100 the child sits at (150 / 2, 80 / 2). With the width unbounded the box hugs
// the child's 50 and only centres vertically. Alignment {1, 1} with a width factor 2 makes the box
// 100 wide and puts the child at (100 − 50, 100 − 20).
TEST(Align, FillsBoundedSpaceAndHugsUnboundedSpace) {
    TestBox child({50, 20});
    const AlignParams centre{};
    EXPECT_EQ(layoutAlign(&child, centre, {0, 200, 0, 100}), (Size{200, 100}));
    EXPECT_EQ(child.offset, (Offset{75, 40}));
    EXPECT_EQ(layoutAlign(&child, centre, {0, inf, 0, 100}), (Size{50, 100}));
    EXPECT_EQ(child.offset, (Offset{0, 40}));
    EXPECT_EQ(layoutAlign(&child, centre, kUnboundedSpace), (Size{50, 20}));
    EXPECT_EQ(layoutAlign(nullptr, centre, kUnboundedSpace), (Size{0, 0}));

    const AlignParams bottomRightDoubled{{1, 1}, 2, std::nullopt};
    EXPECT_EQ(layoutAlign(&child, bottomRightDoubled, {0, 200, 0, 100}), (Size{100, 100}));
    EXPECT_EQ(child.offset, (Offset{50, 80}));
    EXPECT_EQ(alignIntrinsic(&child, bottomRightDoubled, IntrinsicKind::MinWidth, inf), 100);
}

// tightFor(80) becomes a tight 80 within the parent's width, and the height stays the parent's 0
// to 100. A requested 500 × 500 is clamped to the parent's 200 × 100.
TEST(ConstrainedBox, WidthAndHeightWithinWhatTheParentAllows) {
    TestBox child({50, 20});
    EXPECT_EQ(layoutConstrained(&child, tightFor(80, std::nullopt), {0, 200, 0, 100}),
              (Size{80, 20}));
    EXPECT_EQ(child.constraints, (BoxConstraints{80, 80, 0, 100}));
    // The parent wins over the box.
    EXPECT_EQ(layoutConstrained(&child, tightFor(500, 500), {0, 200, 0, 100}), (Size{200, 100}));
    EXPECT_EQ(layoutConstrained(nullptr, tightFor(80, 30), kUnboundedSpace), (Size{80, 30}));
    EXPECT_EQ(
        constrainedIntrinsic(&child, tightFor(80, std::nullopt), IntrinsicKind::MinWidth, inf), 80);
    EXPECT_EQ(
        constrainedIntrinsic(&child, tightFor(80, std::nullopt), IntrinsicKind::MinHeight, inf),
        20);
}

// Width over height is 2. The widest width is tried first, falling back to the height when it is
// exceeded or the width is unbounded: 50 high gives 100, 40 high gives 80. With both axes
// unbounded the natural width 60 decides. A minimum of 150 with a height of 90 gives 180. A tight
// 10 × 10 overrides the ratio.
TEST(AspectRatio, KeepsTheRatioWithinTheConstraints) {
    TestBox child({60, 10});
    const struct {
        BoxConstraints c;
        Size size;
    } cases[] = {
        {{0, 200, 0, 500}, {200, 100}},
        {{0, 200, 0, 50}, {100, 50}},
        {{0, inf, 0, 40}, {80, 40}},
        {kUnboundedSpace, {60, 30}},  // the child's natural width decides
        {{150, 200, 90, 90}, {180, 90}},
        {tight({10, 10}), {10, 10}},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(layoutAspectRatio(&child, 2, k.c), k.size)
            << k.c.maxWidth << " " << k.c.maxHeight;
        EXPECT_EQ(child.constraints, tight(k.size));
    }
    // A ratio of 0 passes the constraints on, so the child keeps its natural 60 × 10. The
    // intrinsic width at height 40 follows the ratio: 80.
    EXPECT_EQ(layoutAspectRatio(&child, 0, {0, 200, 0, 500}), (Size{60, 10}));
    EXPECT_EQ(aspectRatioIntrinsic(&child, 2, IntrinsicKind::MaxWidth, 40), 80);
}

// The width is tightened to the child's natural 70 while the height range stays the parent's. For
// the height the natural 20 is below the minimum 40, so the tight height becomes 40 and the width
// stays 0 to 300.
TEST(IntrinsicWidth, SizesToTheChildsNaturalWidth) {
    TestBox child({70, 20});
    EXPECT_EQ(layoutIntrinsicWidth(&child, {0, 300, 0, 500}), (Size{70, 20}));
    EXPECT_EQ(child.constraints, (BoxConstraints{70, 70, 0, 500}));
    EXPECT_EQ(layoutIntrinsicHeight(&child, {0, 300, 40, 500}), (Size{70, 40}));
    EXPECT_EQ(child.constraints, (BoxConstraints{0, 300, 40, 40}));
}

}  // namespace
}  // namespace zuna
