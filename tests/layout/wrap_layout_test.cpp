/*
 * Tests layoutWrap and wrapIntrinsic. Children are placed along the main axis until the next would
 * overflow, and that child starts a new run. The result counts runs and hugs the longest run
 * unless the constraints are tight. Cases cover alignment within and of runs, cross alignment
 * within a run's thickness, vertical right-to-left runs and intrinsic sizes.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "layout/wrap_layout.h"
#include "test_box.h"

namespace zuna {
namespace {

using test::inf;
using test::TestBox;

class Wrap : public testing::Test {
protected:
    // Five 100 × 20 children; with spacing 10 three fit in 350 (320), two go on.
    Wrap() {
        for (int i = 0; i < 5; ++i) add({100, 20});
    }
    // The deque keeps each box in place, so the pointer pushed into children stays valid as more
    // are added.
    void add(Size natural) {
        boxes.emplace_back(natural);
        children.push_back(&boxes.back());
    }
    WrapResult lay(WrapParams params, BoxConstraints c) { return layoutWrap(params, children, c); }
    std::vector<Offset> offsets() const {
        std::vector<Offset> out;
        for (const TestBox& b : boxes) out.push_back(b.offset);
        return out;
    }

    std::deque<TestBox> boxes;
    std::vector<LayoutBox*> children;
};

TEST_F(Wrap, ChildThatDoesNotFitStartsARun) {
    // Runs are 20 + 5 + 20 = 45 tall, and the second starts at 20 + 5. Each child gets the loose
    // maximum of the whole line, 350.
    const WrapResult r = lay({.spacing = 10, .runSpacing = 5}, {0, 350, 0, inf});
    EXPECT_EQ(r.runCount, 2u);
    EXPECT_EQ(r.size, (Size{320, 45}));  // hugs the longest run
    EXPECT_EQ(offsets(), (std::vector<Offset>{{0, 0}, {110, 0}, {220, 0}, {0, 25}, {110, 25}}));
    EXPECT_EQ(boxes[0].constraints, (BoxConstraints{0, 350, 0, inf}));
}

// The 500-wide child is clamped to 350 and takes a third run. With no run spacing that run starts
// at 20 + 20 = 40.
TEST_F(Wrap, ChildLongerThanTheLineGetsARunOfItsOwn) {
    add({500, 20});
    const WrapResult r = lay({}, {0, 350, 0, inf});
    EXPECT_EQ(r.runCount, 3u);
    EXPECT_EQ(boxes.back().size.width, 350);
    EXPECT_EQ(boxes.back().offset, (Offset{0, 40}));
}

// A tight 350 × 100 leaves 30 free in the first run and 140 in the second. Center gives offsets 15
// and 70, and SpaceBetween splits the 30 into gaps of 25. The runs take 45 of 100, so End starts
// them at 55, and run SpaceBetween pushes the second run to 100 − 20 = 80. Right-to-left starts at
// 350 − 100 = 250.
TEST_F(Wrap, AlignmentsWithinRunsAndOfRuns) {
    const BoxConstraints c{350, 350, 100, 100};
    const struct {
        WrapParams params;
        std::vector<Offset> expected;
    } cases[] = {
        {{.alignment = WrapAlignment::Center, .spacing = 10, .runSpacing = 5},
         {{15, 0}, {125, 0}, {235, 0}, {70, 25}, {180, 25}}},
        {{.alignment = WrapAlignment::SpaceBetween, .spacing = 10, .runSpacing = 5},
         {{0, 0}, {125, 0}, {250, 0}, {0, 25}, {250, 25}}},
        {{.spacing = 10, .runAlignment = WrapAlignment::End, .runSpacing = 5},
         {{0, 55}, {110, 55}, {220, 55}, {0, 80}, {110, 80}}},
        {{.spacing = 10, .runAlignment = WrapAlignment::SpaceBetween, .runSpacing = 5},
         {{0, 0}, {110, 0}, {220, 0}, {0, 80}, {110, 80}}},
        {{.spacing = 10, .runSpacing = 5, .rtl = true},
         {{250, 0}, {140, 0}, {30, 0}, {250, 25}, {140, 25}}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lay(cases[i].params, c).size, (Size{350, 100}));
        EXPECT_EQ(offsets(), cases[i].expected);
    }
}

// The 40-tall second child makes the first run 40 thick, so a 20-tall child can sit at 0, 10 or
// 20. The next run starts at 40.
TEST_F(Wrap, CrossAlignmentWithinTheRunsThickness) {
    boxes[1].natural = {100, 40};
    const struct {
        WrapCrossAlignment cross;
        double y;
    } cases[] = {{WrapCrossAlignment::Start, 0},
                 {WrapCrossAlignment::Center, 10},
                 {WrapCrossAlignment::End, 20}};
    for (const auto& k : cases) {
        lay({.spacing = 10, .crossAlignment = k.cross}, {0, 350, 0, inf});
        EXPECT_EQ(boxes[0].offset.y, k.y);
        EXPECT_EQ(boxes[3].offset.y, 40);  // the second run starts below the thickest child
    }
}

// In columns 350 tall, three children fit in 320. Runs are 20 + 5 + 20 = 45 wide, and
// right-to-left puts the first run on the right at x 25.
TEST_F(Wrap, VerticalRunsGoRightToLeftUnderRtl) {
    for (TestBox& b : boxes) b.natural = {20, 100};
    const WrapParams params{.direction = Axis::Vertical, .spacing = 10, .runSpacing = 5, .rtl = true};
    const WrapResult r = lay(params, {0, inf, 0, 350});
    EXPECT_EQ(r.size, (Size{45, 320}));
    EXPECT_EQ(offsets(), (std::vector<Offset>{{25, 0}, {25, 110}, {25, 220}, {0, 0}, {0, 110}}));
}

// MinWidth is the widest child, 100. MaxWidth is one run of 5 × 100 + 4 × 10 = 540. MaxHeight at
// width 350 is two runs, 45, and at unbounded width it is one run, 20.
TEST_F(Wrap, IntrinsicSizes) {
    const WrapParams params{.spacing = 10, .runSpacing = 5};
    EXPECT_EQ(wrapIntrinsic(params, children, IntrinsicKind::MinWidth, inf), 100);
    EXPECT_EQ(wrapIntrinsic(params, children, IntrinsicKind::MaxWidth, inf), 540);
    EXPECT_EQ(wrapIntrinsic(params, children, IntrinsicKind::MaxHeight, 350), 45);
    EXPECT_EQ(wrapIntrinsic(params, children, IntrinsicKind::MaxHeight, inf), 20);
}

}  // namespace
}  // namespace zuna
