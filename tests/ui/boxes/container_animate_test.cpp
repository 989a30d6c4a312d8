// A Container with "animate" moves its size, padding and decoration to new
// values and reports the end once; without it changes show at once.
#include "box_fixture.h"
#include "controls/paint/decoration_lerp.h"

namespace zuna::test {
namespace {

// Container 5 is 100 × 60, blue, with no padding. It is aligned top-left, so its 10 × 10 black
// child sits at the inset that padding gives. on_animation_end asks for the end event.
class ContainerAnimateTest : public BoxFixture {
protected:
    void showBox(const std::string& props) {
        showInView(R"([{"_c": "Column", "_i": 4, "spacing": 0, "controls": [
            {"_c": "Container", "_i": 5, "width": 100, "height": 60, "bgcolor": "#0000ff", "padding": 0,
             "alignment": {"x": -1, "y": -1},
             "on_animation_end": true, )" + props + R"(,
             "content": {"_c": "Container", "_i": 6, "width": 10, "height": 10, "bgcolor": "#000000"}}]}])");
    }
    // The point (50, 40) inside the box stays clear of the child even when padding 20 moves it to
    // 20–30. So it always reads the box's fill.
    QColor fill() { return grab().pixelColor((geometry(5).topLeft() + QPointF(50, 40)).toPoint()); }
};

TEST_F(ContainerAnimateTest, SizePaddingAndColourMoveTogetherAndTheEndIsReportedOnce) {
    // Set from the start, or brought by the change itself.
    struct Case {
        const char* shown;
        const char* change;
    };
    // In the first case, animate is set when the box is shown. In the second, it arrives in the
    // same change as the new values.
    for (const Case& c : {Case{R"("animate": {"duration": 300, "curve": "easeInOut"})",
                               R"({"width": 200, "bgcolor": "#ff0000", "padding": 20})"},
                          Case{R"("ink": false)", R"({"width": 200, "bgcolor": "#ff0000", "padding": 20,
                               "animate": {"duration": 300, "curve": "easeInOut"}})"}}) {
        SCOPED_TRACE(c.change);
        // Clears the messages so the previous case's animation_end cannot satisfy this case's
        // checks.
        sent->messages.clear();
        showBox(c.shown);
        change(5, c.change);
        // Somewhere on the way: all three between their ends at the same time.
        bool between = false;
        // Polls until width, inset and colour are all strictly between their ends at once. If the
        // end event comes first, between stays false and the check below fails.
        ASSERT_TRUE(runUntil([&] {
            const double width = geometry(5).width(), inset = geometry(6).left() - geometry(5).left();
            const QColor now = fill();
            between = width > 100 && width < 200 && inset > 0 && inset < 20 && now.red() > 20 && now.blue() > 20;
            return between || sent->events("animation_end").size() > 0;
        }, std::chrono::seconds(2)));
        shot("container_animating");
        EXPECT_TRUE(between);

        // The end event carries the value "container" and is sent once. Waiting another 100 ms
        // must not bring a second one.
        ASSERT_TRUE(runUntil([&] { return !sent->events("animation_end").empty(); }, std::chrono::seconds(2)));
        EXPECT_EQ(sent->events("animation_end"), std::vector<Value>{Value("container")});
        ASSERT_TRUE(runUntil([&] { return geometry(5).width() == 200; }));
        EXPECT_EQ(geometry(6).left() - geometry(5).left(), 20);
        EXPECT_TRUE(sameColor(fill(), QColor(255, 0, 0)));
        runFor(std::chrono::milliseconds(100));
        EXPECT_EQ(sent->events("animation_end").size(), 1u);
        // Back for the next case, at once.
        change(5, R"({"width": 100, "bgcolor": "#0000ff", "padding": 0, "animate": null})");
    }
}

// Both cases must apply changes at once. Without animate, nothing animates. With animate 300 plus
// ink and a click handler, the change also shows at once. Waiting 400 ms, past the 300 duration,
// brings no end event.
TEST_F(ContainerAnimateTest, WithoutAnimateOrWithInkAChangeShowsAtOnce) {
    for (const char* props : {R"("ink": false)", R"("animate": 300, "ink": true, "on_click": true)"}) {
        SCOPED_TRACE(props);
        showBox(props);
        change(5, R"({"width": 200, "bgcolor": "#ff0000"})");
        EXPECT_EQ(geometry(5).width(), 200);
        EXPECT_TRUE(sameColor(fill(), QColor(255, 0, 0)));
        runFor(std::chrono::milliseconds(400));
        EXPECT_TRUE(sent->events("animation_end").empty());
        // Back for the next case.
        change(5, R"({"width": 100, "bgcolor": "#0000ff"})");
    }
}

// a has a colour, corner radii and a shadow. b has a 4-wide red border on all four sides and a
// circle shape.
TEST(DecorationLerpTest, WhatOneEndLacksGrowsFromNothingAndTheRestJumps) {
    const Color black = Color::fromArgb(0xff000000), red = Color::fromArgb(0xffff0000);
    BoxDecoration a;
    a.color = black;
    a.borderRadius = BorderRadius::all(Radius::circular(10));
    a.shadows = {BoxShadow{black, {0, 4}, 8, 0}};
    BoxDecoration b;
    b.color = red;
    b.border = Border{BorderSide{red, 4}, BorderSide{red, 4}, BorderSide{red, 4}, BorderSide{red, 4}};
    b.shape = BoxShape::Circle;

    EXPECT_EQ(lerp(a, b, 0), a);
    const BoxDecoration half = lerp(a, b, 0.5);
    // Black to red at 0.5 keeps full alpha and puts red halfway.
    EXPECT_EQ(half.color, (Color{1, 0.5, 0, 0}));
    ASSERT_TRUE(half.border);
    // a has no border, so b's 4-wide sides grow from 0 and reach 2 at the halfway point.
    EXPECT_EQ(half.border->top.width, 2);
    EXPECT_EQ(half.border->top.color, red.withAlpha(0.5)) << "the side fades in in its own colour";
    ASSERT_EQ(half.shadows.size(), 1u);
    EXPECT_EQ(half.shadows[0].color, black.withAlpha(0.5)) << "the shadow fades out where it is";
    // b has no shadow, so a's shadow keeps its offset of 4 and only its alpha falls.
    EXPECT_EQ(half.shadows[0].offset.y, 4);
    EXPECT_EQ(half.shape, BoxShape::Circle);
    EXPECT_FALSE(half.borderRadius) << "a circle has no radii";
    // Curves that overshoot leave no negative widths or radii.
    const BoxDecoration under = lerp(b, a, 1.5);
    EXPECT_EQ(under.border->top.width, 0);
    EXPECT_EQ(under.borderRadius->topLeft.x, 15);
}

}  // namespace
}  // namespace zuna::test
