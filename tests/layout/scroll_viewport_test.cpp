/*
 * Tests layoutScrollViewport, which lays out one content box with the scroll axis open, sizes the
 * viewport from the constraints and the content, reports the content length and how far it can
 * scroll, and places the content at minus the scroll offset.
 */
#include <gtest/gtest.h>

#include "layout/scroll_viewport.h"
#include "test_box.h"

namespace zuna {
namespace {

using test::inf;
using test::TestBox;

// The content's minimum height is raised to the viewport's 400 and its maximum is opened to
// infinity. The 50-tall content grows to 400, leaving nothing to scroll.
TEST(ScrollViewport, ShortContentIsStretchedToTheViewportAlongTheAxis) {
    TestBox content({100, 50});
    const auto r = layoutScrollViewport(content, Axis::Vertical, 0, {0, 300, 0, 400});
    // At least as tall as the viewport, so a centred column still centres.
    EXPECT_EQ(content.constraints, (BoxConstraints{0, 300, 400, inf}));
    EXPECT_EQ(r.viewport, (Size{100, 400}));
    EXPECT_EQ(r.contentExtent, 400);
    EXPECT_EQ(r.maxScrollExtent, 0);
}

// 1000 wide content in a 300 wide viewport can scroll 1000 − 300 = 700, and the offset 120 shifts
// it left. Across, the viewport hugs the content's 50.
TEST(ScrollViewport, LongContentScrollsAndIsPlacedAtMinusTheOffset) {
    TestBox content({1000, 50});
    const auto r = layoutScrollViewport(content, Axis::Horizontal, 120, {0, 300, 0, 400});
    EXPECT_EQ(r.viewport, (Size{300, 50}));
    EXPECT_EQ(r.contentExtent, 1000);
    EXPECT_EQ(r.maxScrollExtent, 700);
    EXPECT_EQ(content.offset, (Offset{-120, 0}));
}

// An unbounded scroll axis passes the constraints on unchanged, so the viewport takes the
// content's 50 and there is nothing to scroll.
TEST(ScrollViewport, UnboundedAxisTakesTheContentLength) {
    TestBox content({100, 50});
    const auto r = layoutScrollViewport(content, Axis::Vertical, 0, {0, 300, 20, inf});
    EXPECT_EQ(content.constraints, (BoxConstraints{0, 300, 20, inf}));
    EXPECT_EQ(r.viewport, (Size{100, 50}));
    EXPECT_EQ(r.maxScrollExtent, 0);
}

}  // namespace
}  // namespace zuna
