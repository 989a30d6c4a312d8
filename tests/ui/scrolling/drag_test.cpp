// A finger drags a list: the content follows it past the touch slop, the
// pressed item lets go, a quick release glides on; a tap still clicks and a
// mouse drags nothing.
#include <QPointingDevice>
#include <QTest>

#include "scroll_fixture.h"

namespace zuna::test {
namespace {

using namespace std::chrono_literals;

class DragTest : public ScrollFixture {
protected:
    void SetUp() override {
        ScrollFixture::SetUp();
        present(R"([{"_c": "ListView", "_i": 4, "height": 400, "controls": )" + controlList(100, [](int i) {
                    return R"({"_c": "Container", "_i": )" + std::to_string(100 + i) +
                           R"(, "height": 50, "on_click": true})";
                }) + R"(, "on_scroll": true}])");
    }
    // Where the fifth item is, from the list's top: follows the scrolling.
    double itemTop() const { return geometry(104).top() - geometry(4).top(); }

    // A finger from `from` moving by `by` in steps of 10 pixels, `stepMs` apart, lifted after `restMs`.
    void swipe(QPointF from, double dy, int stepMs, int restMs) { swipe(from, QPointF(0, dy), stepMs, restMs); }
    void swipe(QPointF from, QPointF by, int stepMs, int restMs) {
        QTest::touchEvent(window.get(), touch).press(0, from.toPoint(), window.get());
        const int steps = int(std::max(std::abs(by.x()), std::abs(by.y())) / 10);
        QPointF at = from;
        for (int i = 0; i < steps; ++i) {
            at += by / steps;
            runFor(std::chrono::milliseconds(stepMs));
            QTest::touchEvent(window.get(), touch).move(0, at.toPoint(), window.get());
        }
        runFor(std::chrono::milliseconds(restMs));
        QTest::touchEvent(window.get(), touch).release(0, at.toPoint(), window.get());
        settle();
    }

    QPointingDevice* touch = QTest::createTouchDevice();
};

TEST_F(DragTest, TheContentFollowsTheFingerAndThePressedItemLetsGo) {
    const double before = itemTop();
    swipe(geometry(101).center(), -100, 10, 200);
    EXPECT_DOUBLE_EQ(itemTop(), before - 100) << "the whole way, the slop included";
    EXPECT_TRUE(sent->events("click").empty());
    // Reported as one scroll: a start, the moves, an end where the finger left it.
    const std::vector<Value> scrolls = sent->events("scroll");
    ASSERT_FALSE(scrolls.empty());
    EXPECT_EQ(scrolls.front().map().get("event_type"), Value("start"));
    const auto end = std::find_if(scrolls.begin(), scrolls.end(), [](const Value& e) { return e.map().get("event_type") == Value("end"); });
    ASSERT_NE(end, scrolls.end());
    EXPECT_EQ(end->map().get("pixels"), Value(100.0));
    swipe(geometry(4).center(), 60, 10, 200);
    EXPECT_DOUBLE_EQ(itemTop(), before - 40);
}

TEST_F(DragTest, AQuickReleaseGlidesOnAndStopsAtTheEnd) {
    const double before = itemTop();
    swipe(geometry(4).center() + QPointF(0, 100), -100, 5, 0);
    ASSERT_TRUE(runUntil([&] { return itemTop() < before - 150; }, 2s)) << "it glides past the finger";
    runFor(800ms);
    const double stopped = itemTop();
    runFor(100ms);
    EXPECT_DOUBLE_EQ(itemTop(), stopped) << "and comes to rest";
}

TEST_F(DragTest, ATapStillClicksAndAMouseDragsNothing) {
    const QPointF item = geometry(102).center();
    QTest::touchEvent(window.get(), touch).press(0, item.toPoint(), window.get());
    QTest::touchEvent(window.get(), touch).release(0, item.toPoint(), window.get());
    settle();
    EXPECT_EQ(sent->events("click").size(), 1u);

    const double before = itemTop();
    mouse(*window, QEvent::MouseButtonPress, item);
    mouse(*window, QEvent::MouseMove, item - QPointF(0, 50));
    mouse(*window, QEvent::MouseMove, item - QPointF(0, 100));
    mouse(*window, QEvent::MouseButtonRelease, item - QPointF(0, 100));
    settle();
    EXPECT_DOUBLE_EQ(itemTop(), before);
}

TEST_F(DragTest, APageViewSettlesOnTheNearestPageOrTurnsOnAQuickRelease) {
    present(R"([{"_c": "PageView", "_i": 4, "width": 600, "height": 300, "on_change": true, "controls": )" +
            controlList(3, [](int i) { return R"({"_c": "Container", "_i": )" + std::to_string(10 + i) + "}"; }) +
            "}]");
    auto pageInView = [&] {
        for (int i = 0; i < 3; ++i) {
            if (host(10 + i) && geometry(10 + i).topLeft() == geometry(4).topLeft()) return i;
        }
        return -1;
    };
    const QPointF middle = geometry(4).center();
    struct Case {
        double dx;
        int stepMs, restMs;
        int page;
    };
    for (const Case& c : {Case{-200, 10, 200, 0},   // a third of the page, then rest: back
                          Case{-400, 10, 200, 1},   // past half: the next page
                          Case{-100, 5, 0, 2},      // a short quick flick: the next page
                          Case{-300, 5, 0, 2}}) {   // nothing after the last page
        SCOPED_TRACE(c.dx);
        swipe(middle, QPointF(c.dx, 0), c.stepMs, c.restMs);
        EXPECT_TRUE(runUntil([&] { return pageInView() == c.page; }, 2s)) << pageInView();
    }
    ASSERT_FALSE(sent->events("change").empty());
    EXPECT_EQ(sent->events("change").back(), Value(int64_t(2)));

    // Without "snap" a drag rests where the finger left it, between pages.
    change(4, R"({"snap": false})");
    swipe(middle, QPointF(200, 0), 10, 200);
    runFor(std::chrono::milliseconds(400));
    EXPECT_EQ(pageInView(), -1);
    EXPECT_DOUBLE_EQ(geometry(12).left() - geometry(4).left(), 200);
}

}  // namespace
}  // namespace zuna::test
