/*
 * Tests layoutStack. Unpositioned children size the stack and are placed by its alignment,
 * honouring right-to-left. Positioned children are then placed by their edges within that size,
 * and two opposite edges fix their size. The fit setting decides the constraints the unpositioned
 * children receive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "layout/stack_layout.h"
#include "test_box.h"

namespace zuna {
namespace {

using test::inf;
using test::TestBox;

const BoxConstraints kScreen{0, 400, 0, 300};

// The unpositioned base makes the stack 200 × 100. Left 10 and right 30 leave 200 − 40 = 160 of
// width. Right 10 and bottom 10 place the 50 × 40 child at (200 − 10 − 50, 100 − 10 − 40). An
// explicit width 300 is kept even past the stack.
TEST(StackPositioned, EdgesPlaceAndBothEdgesSize) {
    TestBox base({200, 100});
    TestBox child({50, 40});
    const struct {
        StackItem item;
        Offset offset;
        Size size;
    } cases[] = {
        {{.left = 10}, {10, 0}, {50, 40}},
        {{.left = 10, .right = 30}, {10, 0}, {160, 40}},
        {{.top = 5, .bottom = 15, .width = 70}, {0, 5}, {70, 80}},
        {{.right = 10, .bottom = 10}, {140, 50}, {50, 40}},
        {{.width = 300}, {0, 0}, {300, 40}},  // may reach past the stack
    };
    for (const auto& k : cases) {
        StackItem positioned = k.item;
        positioned.box = &child;
        const std::vector<StackItem> items{{.box = &base}, positioned};
        EXPECT_EQ(layoutStack({}, items, kScreen), (Size{200, 100}));
        EXPECT_EQ(child.offset, k.offset);
        EXPECT_EQ(child.size, k.size);
    }
}

// With only top set the width is unconstrained and, with no horizontal edge, the child is centred:
// (200 − 50) / 2 = 75.
TEST(StackPositioned, FreeDimensionsAreUnconstrainedAndAlignedWhenNoEdge) {
    TestBox base({200, 100});
    TestBox child({50, 40});
    const std::vector<StackItem> items{{.box = &base}, {.box = &child, .top = 0}};
    layoutStack({.alignment = Alignment::center()}, items, kScreen);
    EXPECT_EQ(child.constraints, (BoxConstraints{0, inf, 0, inf}));
    EXPECT_EQ(child.offset, (Offset{75, 0}));
}

// The stack takes the largest width and height among unpositioned children: 200 × 150. With none,
// it takes the bounded maximum, and on an unbounded axis it falls back to the minimum, 10.
TEST(StackSizing, BiggestUnpositionedChildElseAllTheBoundedSpace) {
    TestBox a({200, 50});
    TestBox b({100, 150});
    TestBox positioned({500, 500});
    const std::vector<StackItem> both{{.box = &a}, {.box = &b}};
    EXPECT_EQ(layoutStack({}, both, kScreen), (Size{200, 150}));

    const std::vector<StackItem> onlyPositioned{{.box = &positioned, .left = 0}};
    EXPECT_EQ(layoutStack({}, onlyPositioned, kScreen), (Size{400, 300}));
    EXPECT_EQ(layoutStack({}, onlyPositioned, {10, inf, 20, 300}), (Size{10, 300}));
}

// Loose keeps only the maxima, Expand makes them tight, and Passthrough hands the parent's
// constraints on unchanged.
TEST(StackSizing, FitDecidesTheUnpositionedConstraints) {
    TestBox child({100, 50});
    const std::vector<StackItem> items{{.box = &child}};
    const BoxConstraints c{50, 400, 20, 300};
    const struct {
        StackFit fit;
        BoxConstraints given;
    } cases[] = {
        {StackFit::Loose, {0, 400, 0, 300}},
        {StackFit::Expand, {400, 400, 300, 300}},
        {StackFit::Passthrough, c},
    };
    for (const auto& k : cases) {
        layoutStack({.fit = k.fit}, items, c);
        EXPECT_EQ(child.constraints, k.given) << static_cast<int>(k.fit);
    }
    // Expanding into unbounded space is impossible; that dimension stays free.
    layoutStack({.fit = StackFit::Expand}, items, {0, 400, 0, inf});
    EXPECT_EQ(child.constraints, (BoxConstraints{400, 400, 0, inf}));
}

// The default alignment puts children at the start, which is the right edge under right-to-left:
// 200 − 50 = 150. Alignment {1, 1} gives (150, 100 − 40).
TEST(StackAlignment, UnpositionedChildrenAlignFromTheStart) {
    TestBox big({200, 100});
    TestBox small({50, 40});
    const std::vector<StackItem> items{{.box = &big}, {.box = &small}};
    layoutStack({}, items, kScreen);
    EXPECT_EQ(small.offset, (Offset{0, 0}));
    layoutStack({.rtl = true}, items, kScreen);
    EXPECT_EQ(small.offset, (Offset{150, 0}));
    layoutStack({.alignment = {1, 1}}, items, kScreen);
    EXPECT_EQ(small.offset, (Offset{150, 60}));
}

}  // namespace
}  // namespace zuna
