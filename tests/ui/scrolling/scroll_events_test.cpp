// The "scroll" events a scrollable sends, throttled per kind.

#include "scroll_fixture.h"

namespace zuna::test {
namespace {

// types() lists the event_type of each "scroll" event in the order they were sent.
class ScrollEventsTest : public ScrollFixture {
protected:
    // A column 300 high over 1000 of content: 700 to scroll.
    void showColumn(std::string_view props) {
        present(R"([{"_c": "Column", "_i": 4, "height": 300,
            "spacing": 0, "scroll": "auto", )" +
                std::string(props) + R"(, "controls": [
            {"_c": "Container", "_i": 10, "width": 100, "height": 1000}]}])");
    }
    std::vector<std::string> types() const {
        std::vector<std::string> found;
        for (const Value& e : sent->events("scroll"))
            found.push_back(e.map().get("event_type").toString());
        return found;
    }
};

TEST_F(ScrollEventsTest, TwoUpdatesWithinTheIntervalSendOneUpdate) {
    showColumn(R"("on_scroll": true)");
    // Both calls run at once, well within 10 ms of each other.
    auto first =
        control(4)->invokeMethod("scroll_to", lit(R"({"delta": 100})"), Duration{5'000'000});
    auto second =
        control(4)->invokeMethod("scroll_to", lit(R"({"delta": 100})"), Duration{5'000'000});
    QCoro::waitFor(first);
    QCoro::waitFor(second);
    settle();
    // Two deltas within the interval make a single "update", sent with the first position of 100.
    EXPECT_EQ(types(), (std::vector<std::string>{"start", "update", "end"}));
    EXPECT_EQ(sent->events("scroll")[1], lit(R"({"pixels": 100.0, "min_scroll_extent": 0.0,
        "max_scroll_extent": 700.0, "viewport_dimension": 300.0, "event_type": "update", "scroll_delta": 100.0})"));
    // Later ones are sent again.
    runFor(std::chrono::milliseconds(20));
    invoke(4, "scroll_to", R"({"offset": 300})");
    EXPECT_EQ(types().size(), 6u);
    EXPECT_EQ(sent->events("scroll").back().map().get("pixels"), Value(300.0));
}

TEST_F(ScrollEventsTest, TheUserWheelReportsItsDirectionAndAnEdgeOverscrolls) {
    showColumn(R"("on_scroll": true)");
    // One notch moves 50 down, and a scroll down reports its direction as "reverse".
    wheelOver(4, 1);
    // The return to idle follows the first "user" within the interval.
    EXPECT_EQ(types(), (std::vector<std::string>{"user", "start", "update", "end"}));
    EXPECT_EQ(sent->events("scroll")[0].map().get("direction"), Value("reverse"));
    // Clearing the messages makes the next event index 0 again.
    sent->messages.clear();
    runFor(std::chrono::milliseconds(20));
    // Five notches up come back to 0 and stop there, so the direction is "forward".
    wheelOver(4, -5);
    EXPECT_EQ(sent->events("scroll")[0].map().get("direction"), Value("forward"));
    sent->messages.clear();
    runFor(std::chrono::milliseconds(20));
    // The list is already at 0, so one notch up only overscrolls: pixels stays 0, overscroll is
    // −50, and only that one event is sent.
    wheelOver(4, -1);
    EXPECT_EQ(sent->events("scroll"),
              std::vector<Value>{lit(R"({"pixels": 0.0, "min_scroll_extent": 0.0,
        "max_scroll_extent": 700.0, "viewport_dimension": 300.0, "event_type": "overscroll",
        "overscroll": -50.0, "velocity": 0.0})")});
}

TEST_F(ScrollEventsTest, NothingIsSentWithoutAHandlerAndTheIntervalIsTheControls) {
    // Without on_scroll nothing is sent, even though an interval is set.
    showColumn(R"("scroll_interval": 10)");
    wheelOver(4, 1);
    EXPECT_TRUE(sent->events("scroll").empty());

    // An interval of 1000 ms swallows the second wheel 30 ms later, so only the first user, start,
    // update and end are recorded.
    showColumn(R"("on_scroll": true, "scroll_interval": 1000)");
    wheelOver(4, 1);
    runFor(std::chrono::milliseconds(30));
    wheelOver(4, 1);
    EXPECT_EQ(types(), (std::vector<std::string>{"user", "start", "update", "end"}));
}

}  // namespace
}  // namespace zuna::test
