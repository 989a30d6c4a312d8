/*
 * Tests OrderWindowRegistry with the fixture itself as its OrderWindowPlatform. Exported calls
 * queue a command and post a drain message to the main window. drain() runs the queued commands on
 * the test's thread. Opening a window registers the handle 1000+id. A "ready" channel call is held
 * until orderWindowReady accepts or refuses it. Events reach a plain function callback that
 * appends to a global vector.
 */
#include "host/core/order_window_registry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace kovira {
namespace {

// Mirrors the callback's three arguments. The defaulted == lets whole event lists be compared.
struct Event {
    OrderWindowEvent event;
    int64_t id, value;
    friend bool operator==(const Event&, const Event&) = default;
};

// The callback is a plain function pointer, as the Python program passes it.
std::vector<Event>* recorded = nullptr;
// Turns the raw event number back into OrderWindowEvent. `recorded` must point at the fixture's
// vector, which SetUp arranges, before any callback fires.
void record(uint32_t event, int64_t id, int64_t value) {
    recorded->push_back({OrderWindowEvent(event), id, value});
}

// Writes "success" or "code: message" into the caller's string. The string stays as it was for as
// long as the registry holds the reply.
struct Reply : MethodReply {
    std::string* outcome;
    explicit Reply(std::string* o) : outcome(o) {}
    void success() override { *outcome = "success"; }
    void error(const std::string& code, const std::string& message) override {
        *outcome = code + ": " + message;
    }
};

class OrderWindowRegistryTest : public testing::Test, public OrderWindowPlatform {
protected:
    // An order window whose destruction unregisters it, as the engine window's does.
    struct Window : OrderWindow {
        OrderWindowRegistryTest& test;
        int64_t id;
        Window(OrderWindowRegistryTest& t, int64_t i) : test(t), id(i) {}
        void present() override { test.presented.push_back(id); }
        void focus() override { test.focused.push_back(id); }
        // Unregistering from destroy() is what produces the Closed event when the registry closes
        // a window.
        void destroy() override { test.registry.unregisterWindow(id); }
    };

    void SetUp() override {
        recorded = &events;
        // Id 0 stands for the main window, with handle 42.
        registry.registerWindow(0, kMainWindow);
        registry.setWindowCallback(record);
    }
    void TearDown() override { recorded = nullptr; }

    // Counts every wake-up. postFails makes the wake-up report failure.
    bool postDrainMessage(WindowHandle target) override {
        EXPECT_EQ(target, kMainWindow);
        ++posts;
        return !postFails;
    }
    // Only the main window exists here, and only while mainAlive is set.
    bool windowExists(WindowHandle window) override { return window == kMainWindow && mainAlive; }
    std::unique_ptr<OrderWindow> openOrderWindow(int64_t id) override {
        // The registry must report that an order view is being created while the window opens.
        EXPECT_TRUE(registry.creatingOrderView());
        // A null window makes the registry emit OpenFailed for the id.
        if (openFails) return nullptr;
        ++opened;
        // Id 7, for example, gets handle 1007.
        registry.registerWindow(id, WindowHandle(1000 + id));
        return std::make_unique<Window>(*this, id);
    }

    // Returns "held" if the registry has not answered the "ready" call yet.
    std::string announce(int64_t id, ChannelArgument argument = {true, 5001}) {
        std::string outcome = "held";
        registry.onChannelCall(id, "ready", argument, std::make_unique<Reply>(&outcome));
        return outcome;
    }

    static constexpr WindowHandle kMainWindow = 42;
    OrderWindowRegistry registry{*this};
    std::vector<Event> events;
    std::vector<int64_t> presented, focused;
    int posts = 0, opened = 0;
    bool postFails = false, openFails = false, mainAlive = true;
};

TEST_F(OrderWindowRegistryTest, LifeCycleThroughTheExports) {
    EXPECT_EQ(registry.openOrderWindow(7), 1);
    // Both calls return 1 because each only queues a command; the duplicate is dropped when it is
    // drained.
    EXPECT_EQ(registry.openOrderWindow(7), 1);
    registry.drain();
    EXPECT_EQ(opened, 1);  // the second Open for the same id is ignored
    EXPECT_EQ(registry.windowHandle(7), WindowHandle(1007));

    std::string outcome;
    registry.onChannelCall(7, "ready", {true, 5001}, std::make_unique<Reply>(&outcome));
    EXPECT_EQ(events, (std::vector<Event>{{OrderWindowEvent::Ready, 7, 5001}}));
    EXPECT_EQ(outcome, "");  // held until the Python program answers

    // A nonzero answer accepts the window; the held reply is answered as success at the next
    // drain.
    registry.orderWindowReady(7, 1);
    registry.presentOrderWindow(7);
    registry.focusOrderWindow(7);
    registry.drain();
    EXPECT_EQ(outcome, "success");
    EXPECT_EQ(presented, std::vector<int64_t>{7});
    EXPECT_EQ(focused, std::vector<int64_t>{7});

    // The user closes it; the id can be opened again afterwards.
    registry.unregisterWindow(7);
    EXPECT_EQ(events.back(), (Event{OrderWindowEvent::Closed, 7, 0}));
    registry.drain();
    registry.openOrderWindow(7);
    registry.drain();
    EXPECT_EQ(opened, 2);
}

// A zero answer refuses the window: the held reply gets "unavailable", Closed is emitted and the
// handle is cleared to 0.
TEST_F(OrderWindowRegistryTest, RefusalAnswersUnavailableAndClosesTheWindow) {
    registry.openOrderWindow(3);
    registry.drain();
    std::string outcome;
    registry.onChannelCall(3, "ready", {true, 9}, std::make_unique<Reply>(&outcome));
    registry.orderWindowReady(3, 0);
    registry.drain();
    EXPECT_EQ(outcome, "unavailable: Order window unavailable");
    EXPECT_EQ(events.back(), (Event{OrderWindowEvent::Closed, 3, 0}));
    EXPECT_EQ(registry.windowHandle(3), 0u);

    // Refusing a window that never announced itself still closes it, with no reply.
    registry.openOrderWindow(4);
    registry.drain();
    registry.orderWindowReady(4, 0);
    registry.drain();
    EXPECT_EQ(events.back(), (Event{OrderWindowEvent::Closed, 4, 0}));
}

// Id 1's first "ready" is held, so a second "ready" while one is held is refused, as is any
// unknown method.
TEST_F(OrderWindowRegistryTest, HandshakeMisuse) {
    struct Case {
        const char* method;
        ChannelArgument argument;
        const char* outcome;
    };
    const Case cases[] = {
        {"ready", {true, 5001}, ""},
        {"ready", {true, 5002}, "invalid_request: Invalid order window handshake"},  // one held
        {"hello", {true, 1}, "invalid_request: Invalid order window handshake"},
    };
    for (const auto& c : cases) {
        std::string outcome;
        registry.onChannelCall(1, c.method, c.argument, std::make_unique<Reply>(&outcome));
        EXPECT_EQ(outcome, c.outcome) << c.method;
    }
    // On id 2, a first field of false is refused as a bad handshake. A missing number, zero or a
    // negative port is refused as a bad bridge, while 5001 and 9 are accepted elsewhere.
    const Case others[] = {
        {"ready", {false, std::nullopt}, "invalid_request: Invalid order window handshake"},
        {"ready", {true, std::nullopt}, "invalid_port: Invalid bridge"},  // a text argument
        {"ready", {true, 0}, "invalid_port: Invalid bridge"},
        {"ready", {true, -3}, "invalid_port: Invalid bridge"},
    };
    for (const auto& c : others) {
        std::string outcome;
        registry.onChannelCall(2, c.method, c.argument, std::make_unique<Reply>(&outcome));
        EXPECT_EQ(outcome, c.outcome);
    }
}

TEST_F(OrderWindowRegistryTest, ExportsRefuseBadIdsAndAMissingMainWindow) {
    // Ids below 1 are refused at once, without a wake-up being posted.
    EXPECT_EQ(registry.openOrderWindow(0), 0);
    EXPECT_EQ(registry.focusOrderWindow(-1), 0);
    EXPECT_EQ(posts, 0);
    EXPECT_EQ(registry.windowHandle(0), kMainWindow);
    // An id with no registered window has handle 0.
    EXPECT_EQ(registry.windowHandle(99), 0u);

    openFails = true;
    registry.openOrderWindow(5);
    registry.drain();
    EXPECT_EQ(events, (std::vector<Event>{{OrderWindowEvent::OpenFailed, 5, 0}}));

    registry.unregisterWindow(0);  // the main window is gone
    // With the main window unregistered, exports answer 0 and queue nothing, so no further event
    // is recorded.
    EXPECT_EQ(registry.openOrderWindow(5), 0);
    EXPECT_EQ(registry.presentOrderWindow(5), 0);
    registry.drain();
    EXPECT_EQ(events.size(), 1u);  // no more callbacks
}

TEST_F(OrderWindowRegistryTest, AFailedWakeUpKeepsTheCommandForTheNextOne) {
    postFails = true;
    // The failed wake-up reports 0, but its command stays queued. The next successful post's drain
    // runs both, which is why two windows open.
    EXPECT_EQ(registry.openOrderWindow(8), 0);
    postFails = false;
    EXPECT_EQ(registry.openOrderWindow(9), 1);
    registry.drain();
    EXPECT_EQ(opened, 2);
}

TEST_F(OrderWindowRegistryTest, ExportsFromOtherThreadsOnlyQueue) {
    constexpr int kThreads = 4, kEach = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 1; i <= kEach; ++i) registry.focusOrderWindow(t * kEach + i);
        });
    }
    for (auto& th : threads) th.join();
    // 4 threads × 200 calls = 800 posts, one per call, with no call lost between threads.
    EXPECT_EQ(posts, kThreads * kEach);
    registry.drain();
    EXPECT_TRUE(focused.empty());  // no window exists for those ids
}

}  // namespace
}  // namespace kovira
