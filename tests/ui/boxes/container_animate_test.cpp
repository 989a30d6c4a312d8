// A Container with "animate" moves its size, padding and decoration to new
// values and reports the end once; without it changes show at once.
#include "box_fixture.h"

namespace zuna::test {
namespace {

class ContainerAnimateTest : public BoxFixture {
protected:
    void showBox(const std::string& props) {
        showInView(R"([{"_c": "Column", "_i": 4, "spacing": 0, "controls": [
            {"_c": "Container", "_i": 5, "width": 100, "height": 60, "bgcolor": "#0000ff", "padding": 0,
             "alignment": {"x": -1, "y": -1},
             "on_animation_end": true, )" + props + R"(,
             "content": {"_c": "Container", "_i": 6, "width": 10, "height": 10, "bgcolor": "#000000"}}]}])");
    }
    QColor fill() { return grab().pixelColor((geometry(5).topLeft() + QPointF(50, 40)).toPoint()); }
};

TEST_F(ContainerAnimateTest, SizePaddingAndColourMoveTogetherAndTheEndIsReportedOnce) {
    showBox(R"("animate": {"duration": 300, "curve": "easeInOut"})");
    change(5, R"({"width": 200, "bgcolor": "#ff0000", "padding": 20})");
    // Somewhere on the way: all three between their ends at the same time.
    bool between = false;
    ASSERT_TRUE(runUntil([&] {
        const double width = geometry(5).width(), inset = geometry(6).left() - geometry(5).left();
        const QColor c = fill();
        between = width > 100 && width < 200 && inset > 0 && inset < 20 && c.red() > 20 && c.blue() > 20;
        return between || sent->events("animation_end").size() > 0;
    }, std::chrono::seconds(2)));
    shot("container_animating");
    EXPECT_TRUE(between);

    ASSERT_TRUE(runUntil([&] { return !sent->events("animation_end").empty(); }, std::chrono::seconds(2)));
    EXPECT_EQ(sent->events("animation_end"), std::vector<Value>{Value("container")});
    ASSERT_TRUE(runUntil([&] { return geometry(5).width() == 200; }));
    EXPECT_EQ(geometry(6).left() - geometry(5).left(), 20);
    EXPECT_TRUE(sameColor(fill(), QColor(255, 0, 0)));
    runFor(std::chrono::milliseconds(100));
    EXPECT_EQ(sent->events("animation_end").size(), 1u);
}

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

}  // namespace
}  // namespace zuna::test
