// The common properties every visible control shares: size, margin,
// alignment, expand, absolute position and size reports.

#include <QGuiApplication>
#include <QMouseEvent>

#include "controls/core/error_control.h"
#include "controls/core/tooltip.h"
#include "support/log_capture.h"
#include "ui/ui_fixture.h"

namespace zuna::test {
namespace {

using LayoutWrapperTest = UiFixture;

// Row 4 is marked host_expanded, so its expanding children split whatever width the fixed child
// leaves. Container 10 holds its child as single content, and that content is given no share.
TEST_F(LayoutWrapperTest, ExpandSharesARowOnlyUnderAParentThatSharesSpace) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Row", "_i": 4, "spacing": 0, "_internals": {"host_expanded": true}, "controls": [
            {"_c": "Container", "_i": 5, "height": 10, "expand": 1},
            {"_c": "Container", "_i": 6, "height": 10, "expand": 3},
            {"_c": "Container", "_i": 7, "height": 10, "width": 200},
            {"_c": "Container", "_i": 8, "height": 10, "width": 100, "expand": true, "expand_loose": true,
             "content": {"_c": "Text", "_i": 9, "value": "x"}}]},
        {"_c": "Container", "_i": 10, "content":
            {"_c": "Container", "_i": 11, "width": 30, "height": 10, "expand": 1}}]}])");
    // 800 − 200 = 600 shared 1 : 3 : 1, the loose child keeping its own width.
    EXPECT_DOUBLE_EQ(geometry(5).width(), 120);
    // Three parts of 600 give 3 × 120 = 360, three times container 5's single part.
    EXPECT_DOUBLE_EQ(geometry(6).width(), 360);
    // Width 200 with no expand is taken first and never stretched.
    EXPECT_DOUBLE_EQ(geometry(7).width(), 200);
    // Its single part would be 120, yet as a loose child it keeps the 100 it asked for instead of
    // filling that share.
    EXPECT_DOUBLE_EQ(geometry(8).width(), 100);
    // Container 10 shares no space among children, so expand 1 on container 11 has no effect and
    // its own width of 30 stands.
    EXPECT_DOUBLE_EQ(geometry(11).width(), 30);
}

constexpr const char* kPositionHint =
    "Control can be positioned absolutely with \"left\", \"top\", \"right\" and \"bottom\" "
    "properties inside Stack control only and page.overlay.";

TEST_F(LayoutWrapperTest, AbsolutePositionWorksInsideAStackAndIsAnErrorElsewhere) {
    // Created before show() so that the error logged while the tree is built is captured.
    LogCapture log;
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Column", "_i": 4, "controls": [{"_c": "Container", "_i": 5, "left": 10, "width": 20, "height": 20}]},
        {"_c": "Container", "_i": 6, "width": 300, "height": 100, "content":
            {"_c": "Stack", "_i": 7, "_internals": {"host_positioned": true}, "controls": [
                {"_c": "Container", "_i": 8, "left": 10, "top": 20, "width": 20, "height": 20},
                {"_c": "Container", "_i": 9, "right": 0, "bottom": 0, "width": 50, "height": 30}]}}]}])");
    // Container 5 sets left inside a Column rather than a Stack, so an ErrorControl is built in
    // its place.
    EXPECT_NE(dynamic_cast<ErrorControl*>(element(5)), nullptr);
    EXPECT_TRUE(log.has("ErrorControl build: Error displaying Container"));
    const QRectF stack = geometry(7);
    // Offsets are measured from the Stack's own top-left corner, so left 10 and top 20 give
    // exactly (10, 20).
    EXPECT_EQ(geometry(8).topLeft() - stack.topLeft(), QPointF(10, 20));
    // Right 0 and bottom 0 pin container 9's bottom-right corner to the Stack's, whatever its
    // 50×30 size.
    EXPECT_EQ(geometry(9).bottomRight(), stack.bottomRight());
    (void)kPositionHint;
}

TEST_F(LayoutWrapperTest, SizeMarginAlignmentAndAspectRatio) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Container", "_i": 4, "width": 200, "height": 100, "content":
            {"_c": "Container", "_i": 5, "width": 50, "height": 20, "align": {"x": 1, "y": 1}, "margin": 5}},
        {"_c": "Container", "_i": 8, "width": 120, "content": {"_c": "Container", "_i": 6, "aspect_ratio": 2}},
        {"_c": "Container", "_i": 7, "width": 40, "height": 40, "opacity": 0.25}]}])");
    // Container 5 is 50×20 with a margin of 5 on every side. Aligned to the bottom right, its left
    // edge is 50 + 5 = 55 in from outer's right and its top is 20 + 5 = 25 up from outer's bottom.
    const QRectF outer = geometry(4);
    // Aligned to the bottom right inside the margin.
    EXPECT_EQ(geometry(5), QRectF(outer.right() - 55, outer.bottom() - 25, 50, 20));
    // Container 6 gives only an aspect ratio. It takes parent 8's width of 120 and a height of 120
    // / 2 = 60.
    EXPECT_EQ(geometry(6).size(), QSizeF(120, 60));
    // Opacity is set straight on the host's Qt Quick item.
    EXPECT_DOUBLE_EQ(host(7)->item()->opacity(), 0.25);
}

TEST_F(LayoutWrapperTest, SizeChangeIsReportedOncePerSizeWithTheInterval) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Container", "_i": 4, "width": 100, "height": 50, "on_size_change": true,
         "size_change_interval": 300}]}])");
    // Each call reads the size_change events sent so far, so it sees every report made in the
    // meantime.
    auto sizes = [this] { return sent->events("size_change"); };
    // The first layout reports its size once, before any change.
    ASSERT_EQ(sizes(), std::vector<Value>{lit(R"({"w": 100.0, "h": 50.0})")});
    // Changes within the interval are held; only the newest is reported
    // when the interval has passed.
    change(4, R"({"width": 120})");
    change(4, R"({"width": 140})");
    // Both changes came within the 300 ms interval, so nothing beyond the first report has been
    // sent yet.
    EXPECT_EQ(sizes().size(), 1u);
    // The event loop runs until the held change goes out as the second report.
    EXPECT_TRUE(runUntil([&] { return sizes().size() == 2; }));
    EXPECT_EQ(sizes().back(), lit(R"({"w": 140.0, "h": 50.0})"));
    // 350 ms, longer than one interval, passes with no new size. A size already reported is not
    // sent again.
    runFor(std::chrono::milliseconds(350));
    EXPECT_EQ(sizes().size(), 2u);
}

}  // namespace
}  // namespace zuna::test

namespace zuna::test {
namespace {

TEST_F(LayoutWrapperTest, TooltipShowsAfterThePointerRestsAndGoesWhenItLeaves) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Container", "_i": 4, "width": 100, "height": 40, "bgcolor": "blue", "tooltip": "Pay by card",
         "on_click": true},
        {"_c": "Container", "_i": 5, "width": 100, "height": 40, "bgcolor": "red",
         "tooltip": {"message": "Void", "wait_duration": 100}}]}])");
    // A move with no button held, sent straight to the window as a pointer would hover.
    auto move = [&](QPointF at) {
        QMouseEvent event(QEvent::MouseMove, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QGuiApplication::sendEvent(window.get(), &event);
    };
    move(geometry(4).center());
    // Rests 300 ms, short of the wait.
    runFor(std::chrono::milliseconds(300));
    EXPECT_FALSE(host(4)->tooltip()->shown());  // the default wait is 800 ms
    // The loop keeps running past the wait until the tooltip shows.
    EXPECT_TRUE(runUntil([&] { return host(4)->tooltip()->shown(); }));
    EXPECT_EQ(host(4)->tooltip()->message(), "Pay by card");
    // Presses still reach the control under it.
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The press carries the left button in its held buttons; the release carries none, as in a
        // real click.
        QMouseEvent event(type, geometry(4).center(), geometry(4).center(), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QGuiApplication::sendEvent(window.get(), &event);
    }
    // The press and release, made while the tooltip is up, still give exactly one click on
    // container 4.
    EXPECT_EQ(sent->events("click").size(), 1u);

    // Moving onto container 5 hides 4's tooltip. Container 5's own wait of 100 ms lets its tooltip
    // show soon after.
    move(geometry(5).center());
    EXPECT_TRUE(runUntil([&] { return !host(4)->tooltip()->shown() && host(5)->tooltip()->shown(); }));
    // A point beyond both containers, so leaving 5 takes its tooltip away.
    move(QPointF(700, 500));
    EXPECT_TRUE(runUntil([&] { return !host(5)->tooltip()->shown(); }));
}

TEST_F(LayoutWrapperTest, RightToLeftTurnsOnlyTheControlsSubtree) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Row", "_i": 4, "rtl": true, "spacing": 0, "controls": [
            {"_c": "Container", "_i": 5, "width": 10, "height": 10},
            {"_c": "Container", "_i": 6, "width": 10, "height": 10}]},
        {"_c": "Row", "_i": 7, "spacing": 0, "controls": [
            {"_c": "Container", "_i": 8, "width": 10, "height": 10},
            {"_c": "Container", "_i": 9, "width": 10, "height": 10}]}]}])");
    // Right to left: the first child at the right end of the row.
    EXPECT_EQ(geometry(5).right(), 800);
    // Container 6 comes next, to its left: 800 − 10 = 790.
    EXPECT_EQ(geometry(6).right(), 790);
    // Row 7 has no rtl, so it keeps left-to-right order from x 0: container 8 at 0, container 9 at
    // 10.
    EXPECT_EQ(geometry(8).left(), 0);
    EXPECT_EQ(geometry(9).left(), 10);
}

TEST_F(LayoutWrapperTest, ImplicitAnimationsMoveToNewValuesAndReportTheirEnd) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Container", "_i": 4, "width": 40, "height": 40, "opacity": 1.0, "animate_opacity": 1000,
         "on_animation_end": true},
        {"_c": "Container", "_i": 5, "width": 40, "height": 40, "margin": 0,
         "animate_margin": {"duration": 1000, "curve": "easeOut"}}]}])");
    // The first build shows the values as they are.
    EXPECT_EQ(host(4)->item()->opacity(), 1.0);
    // Nothing has animated yet, so nothing has ended.
    EXPECT_TRUE(sent->events("animation_end").empty());

    // Both start together; well before their second is over they are on the way.
    session().controlIndex().get(4)->update(lit(R"({"opacity": 0.5})").map(), true);
    session().controlIndex().get(5)->update(lit(R"({"margin": {"left": 100, "top": 0, "right": 0, "bottom": 0}})").map(), true);
    // Only 150 ms of the 1000 ms have passed, so the opacity must lie strictly between 1.0 and
    // 0.5, and the left margin between 0 and 100.
    runFor(std::chrono::milliseconds(150));
    const double midway = host(4)->item()->opacity();
    EXPECT_GT(midway, 0.5);
    EXPECT_LT(midway, 1.0);
    EXPECT_GT(geometry(5).left(), 0);
    EXPECT_LT(geometry(5).left(), 100);

    // A 3 s limit, well past the 1000 ms duration.
    ASSERT_TRUE(runUntil([&] { return !sent->events("animation_end").empty(); }, std::chrono::seconds(3)));
    EXPECT_EQ(host(4)->item()->opacity(), 0.5);
    // The end event carries the name of the property whose animation finished.
    EXPECT_EQ(sent->events("animation_end"), std::vector<Value>{Value("opacity")});
    ASSERT_TRUE(runUntil([&] { return geometry(5).left() == 100; }));
    // No handler, no report.
    runFor(std::chrono::milliseconds(50));
    // Container 5 has no on_animation_end, so the end of its margin animation adds nothing; only
    // the opacity report is there.
    EXPECT_EQ(sent->events("animation_end").size(), 1u);
}

}  // namespace
}  // namespace zuna::test

namespace zuna::test {
namespace {

TEST_F(LayoutWrapperTest, AnimatedSizeWithoutASizeFollowsTheNaturalSize) {
    // A row: the animated container (4) wraps a 100-wide box (5); the next
    // control (6) shows where the animated box ends.
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Row", "_i": 2, "spacing": 0, "controls": [
            {"_c": "Container", "_i": 4, "animate_size": 1000, "on_animation_end": true,
             "content": {"_c": "Container", "_i": 5, "width": 100, "height": 40}},
            {"_c": "Container", "_i": 6, "width": 10, "height": 10}]}]}])");
    EXPECT_EQ(geometry(6).left(), 100);  // the first size as it is

    // Widening the inner box grows container 4's natural size from 100 to 200, which animate_size
    // eases over 1000 ms.
    change(5, R"({"width": 200})");
    runFor(std::chrono::milliseconds(200));
    EXPECT_EQ(geometry(5).width(), 200);  // the element itself at once
    EXPECT_GT(geometry(6).left(), 100);   // its box on the way
    EXPECT_LT(geometry(6).left(), 200);
    // Container 6 follows 4's animated width until its left edge settles at the new 200.
    ASSERT_TRUE(runUntil([&] { return geometry(6).left() == 200; }, std::chrono::seconds(3)));
    // The animated size reports no end.
    EXPECT_TRUE(sent->events("animation_end").empty());
}

}  // namespace
}  // namespace zuna::test
