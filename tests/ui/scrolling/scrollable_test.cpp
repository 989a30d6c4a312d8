// Rows and columns that scroll: the wheel, the scrollbar, "scroll_to" and
// the auto-scroll to the end.

#include "scroll_fixture.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

// pixels() is 0 at rest and 700 when the column is scrolled fully down.
class ScrollableTest : public ScrollFixture {
protected:
    // A column 300 high over ten boxes of 100 (ids 10 to 19): 700 to scroll.
    void showColumn(std::string_view props) {
        const std::string boxes = controlList(10, [](int i) {
            return R"({"_c": "Container", "_i": )" + std::to_string(10 + i) +
                   R"(, "width": 100, "height": 100})";
        });
        present(R"([{"_c": "Column", "_i": 4, "height": 300,
            "spacing": 0, )" +
                std::string(props) + R"(, "controls": )" + boxes + "}]");
    }
    // How far the column's content has moved up.
    double pixels() const { return geometry(4).top() - geometry(10).top(); }
};

// Without "scroll" the overflowing column neither clips nor gets a scrollbar, and the wheel moves
// nothing.
TEST_F(ScrollableTest, AColumnWithoutScrollDoesNotScrollEvenWhenItsContentOverflows) {
    showColumn(R"("alignment": "start")");
    wheelOver(4, 2);
    EXPECT_EQ(pixels(), 0);
    EXPECT_FALSE(host(4)->item()->clip());
    EXPECT_EQ(scrollbar(4), nullptr);
}

TEST_F(ScrollableTest, TheWheelScrollsWithinTheRangeAndThePositionSurvivesARebuild) {
    showColumn(R"("scroll": "auto")");
    EXPECT_TRUE(host(4)->item()->clip());
    // A notch is 50 pixels, so two notches give 100.
    wheelOver(4, 2);
    EXPECT_EQ(pixels(), 100);
    // Changing a property rebuilds the column, and the position of 100 is kept.
    change(4, R"({"alignment": "start"})");
    EXPECT_EQ(pixels(), 100);
    // A hundred notches would be 5000, but the position is held at the 700 end, where the last
    // box's bottom meets the column's bottom.
    wheelOver(4, 100);
    EXPECT_EQ(pixels(), 700);
    EXPECT_EQ(geometry(19).bottom(), geometry(4).bottom());
    wheelOver(4, -100);
    EXPECT_EQ(pixels(), 0);
}

TEST_F(ScrollableTest, ARowScrollsSideways) {
    // The two boxes make 400 across in a 300-wide row, which leaves 100 to scroll; one sideways
    // notch moves 50 of it.
    present(R"([{"_c": "Row", "_i": 4, "width": 300,
        "spacing": 0, "scroll": "always", "controls": [
        {"_c": "Container", "_i": 10, "width": 200, "height": 50},
        {"_c": "Container", "_i": 11, "width": 200, "height": 50}]}])");
    wheelOver(4, 1, Qt::Horizontal);
    EXPECT_EQ(geometry(4).left() - geometry(10).left(), 50);
    // An up-and-down wheel is not for a sideways scrollable.
    wheelOver(4, 1, Qt::Vertical);
    EXPECT_EQ(geometry(4).left() - geometry(10).left(), 50);
}

TEST_F(ScrollableTest, AViewBodyScrollsWhenTheViewAsks) {
    // The page itself scrolls only once the view is given "scroll": before that, a notch leaves
    // the box at 0, and after it the same notch moves the box to −50.
    present(R"([{"_c": "Container", "_i": 10, "width": 100, "height": 1000}])");
    const QPointF middle(400, 300);
    wheel(*window, middle, 1);
    settle();
    EXPECT_EQ(geometry(10).top(), 0);
    change(3, R"({"scroll": "auto"})");
    wheel(*window, middle, 1);
    settle();
    EXPECT_EQ(geometry(10).top(), -50);
    // The view answers its methods too: one answer from each listener.
    EXPECT_EQ(invoke(3, "scroll_to", R"({"offset": -1})"), lit("[null, null]"));
    EXPECT_EQ(geometry(10).bottom(), 600);
}

TEST_F(ScrollableTest, ScrollToMovesToAnOffsetFromEitherEndOrByADelta) {
    LogCapture log;
    showColumn(R"("scroll": "auto")");
    struct Case {
        const char* args;
        double from;
        double expected;
    };
    // Each case first jumps to "from". Then −101 counts back from the end: 700 − 100 = 600. A
    // delta of −500 from 150 is held at 0, and 5000 is held at 700.
    const Case cases[] = {
        {R"({"offset": -1})", 0, 700},    // the very end
        {R"({"offset": -101})", 0, 600},  // counted from the end
        {R"({"offset": 250})", 0, 250},
        {R"({"offset": 5000})", 0, 700},  // kept within the range
        {R"({"delta": 100})", 150, 250},  // from where it is
        {R"({"delta": -500})", 150, 0},
        {R"({})", 150, 150},                              // nothing to go by
        {R"({"offset": 300, "duration": 0.5})", 0, 300},  // below a millisecond: a jump
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        invoke(4, "scroll_to", R"({"offset": )" + std::to_string(c.from) + "}");
        ASSERT_EQ(pixels(), c.from);
        invoke(4, "scroll_to", c.args);
        EXPECT_EQ(pixels(), c.expected);
    }
    // The log records the call with its arguments.
    EXPECT_TRUE(log.hasLine("ScrollableControl.scroll_to({delta: 100})"));
    // An unknown method on a scrollable returns nil, where a PageView returns an error string.
    EXPECT_TRUE(invoke(4, "fly").isNil());
}

TEST_F(ScrollableTest, ScrollToWithADurationAnimates) {
    showColumn(R"("scroll": "auto")");
    invoke(4, "scroll_to", R"({"offset": 300, "duration": 1000, "curve": "linear"})");
    // The 1000 ms linear animation has started but is not done once settle returns, so the
    // position lies between 0 and 300.
    EXPECT_GT(pixels(), 0);
    EXPECT_LT(pixels(), 300);
    EXPECT_TRUE(runUntil([&] { return pixels() == 300; }));
}

TEST_F(ScrollableTest, ScrollToAKeyBringsTheKeyedControlToTheTop) {
    present(R"([{"_c": "Column", "_i": 4, "height": 300,
        "spacing": 0, "scroll": "auto", "controls": [
        {"_c": "Container", "_i": 10, "height": 600, "width": 10},
        {"_c": "Container", "_i": 11, "height": 50, "width": 10, "key": {"_type": "scroll", "value": "target"}},
        {"_c": "Container", "_i": 12, "height": 600, "width": 10}]}])");
    // 600 of content sits above the keyed box, so offset 0 scrolls 600 and brings its top to the
    // column's top.
    invoke(4, "scroll_to", R"({"scroll_key": "target", "offset": 0})");
    EXPECT_EQ(geometry(11).top(), geometry(4).top());
    // A key that names nothing leaves the view alone.
    invoke(4, "scroll_to", R"({"scroll_key": "nothing", "offset": 0})");
    EXPECT_EQ(geometry(11).top(), geometry(4).top());
}

TEST_F(ScrollableTest, AutoScrollFollowsNewContentUntilTheUserScrollsAway) {
    auto boxes = [](int n) {
        return controlList(n, [](int i) {
            return R"({"_c": "Container", "_i": )" + std::to_string(10 + i) +
                   R"(, "width": 100, "height": 100})";
        });
    };
    auto grow = [&](int n) {
        change(4, R"({"controls": )" + boxes(n) + "}");
        settle();
    };
    // Five boxes of 100 in a column 300 high start with the last box at the bottom, because
    // auto_scroll with no animation jumps to the end.
    present(R"([{"_c": "Column", "_i": 4, "height": 300,
        "spacing": 0, "auto_scroll": true, "auto_scroll_animation": 0, "controls": )" +
            boxes(5) + "}]");
    settle();
    auto lastAtBottom = [&](int n) {
        return geometry(10 + n - 1).bottom() == geometry(4).bottom();
    };
    EXPECT_TRUE(lastAtBottom(5));
    grow(6);
    EXPECT_TRUE(lastAtBottom(6));
    // 30 pixels up is still at the end; 50 more is away from it.
    wheelOver(4, -0.6);
    grow(7);
    EXPECT_TRUE(lastAtBottom(7));
    wheelOver(4, -1);
    // The position is noted here, so the next step can check that new content no longer pulls the
    // view.
    const double away = geometry(10).top();
    grow(8);
    EXPECT_EQ(geometry(10).top(), away);
    // Back at the end, it follows again.
    wheelOver(4, 100);
    grow(9);
    EXPECT_TRUE(lastAtBottom(9));
}

TEST_F(ScrollableTest, TheScrollModeDecidesWhenTheThumbShows) {
    struct Case {
        const char* scroll;
        bool atRest;
        bool afterWheel;
    };
    const Case cases[] = {
        {R"("auto")", false, true},
        {R"("adaptive")", true, true},
        {R"("always")", true, true},
        {R"("hidden")", false, false},
        {R"({"mode": "hidden", "thickness": 6})", false, true},  // the record's keys win
        {R"({"thumb_visibility": true})", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        showColumn(std::string(R"("scroll": )") + c.scroll);
        ASSERT_NE(scrollbar(4), nullptr);
        EXPECT_EQ(scrollbar(4)->thumbShown(), c.atRest);
        wheelOver(4, 1);
        EXPECT_EQ(scrollbar(4)->thumbShown(), c.afterWheel);
        // Clearing the controls between cases means the next column, and its scrollbar, are built
        // fresh.
        present("[]");
    }
}

TEST_F(ScrollableTest, TheScrollbarRecordPlacesTheBarAndItsThumbDrags) {
    showColumn(R"("scroll": {"mode": "always", "thickness": 12, "orientation": "left"})");
    const QRectF bar = scrollbar(4)->mapRectToScene(scrollbar(4)->boundingRect());
    // "left" puts the bar 12 wide along the column's left edge, the full 300 high.
    EXPECT_EQ(bar, QRectF(geometry(4).left(), geometry(4).top(), 12, 300));
    // The thumb shows 300 of 1000: 90 long, with 210 to travel for 700.
    const QRectF thumb = scrollbar(4)->mapRectToScene(scrollbar(4)->thumbRect());
    EXPECT_EQ(thumb.height(), 90);
    // Dragging the thumb 105, half of its 210 of travel, scrolls half of 700, which is 350.
    drag(*window, thumb.center(), thumb.center() + QPointF(0, 105));
    settle();
    EXPECT_DOUBLE_EQ(pixels(), 350);
}

}  // namespace
}  // namespace zuna::test
