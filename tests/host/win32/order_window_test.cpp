// Order windows driven through the exported functions, from a thread of
// their own as the Python program calls them, with the order windows'
// applications announcing themselves on "kovira/order-window".

#include <shellscalingapi.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "order_window_fixture.h"

namespace kovira::testing_support {
namespace {

using engine::EncodableValue;
using engine::MethodCall;
using test_engine::kPortBase;

// Each test calls the exports from this main thread or from a thread of its own, and then pumps
// messages through pumpUntil so the host can act on the calls and deliver its events here.
class OrderWindowTest : public OrderWindowFixture {
protected:
    // The last engine of an order window, also after it was destroyed.
    static std::shared_ptr<const test_engine::EngineRecord> lastOrderEngine(int64_t id) {
        // allEngines also holds destroyed engines, and the loop keeps the last match, so a
        // reopened id gives its newest engine and an unknown id gives null. A match needs the
        // order-window entrypoint and exactly one argument equal to the id in decimal.
        std::shared_ptr<const test_engine::EngineRecord> last;
        for (const auto& engine : test_engine::allEngines()) {
            if (engine->entrypoint == "koviraOrderWindow" && engine->arguments.size() == 1 &&
                engine->arguments[0] == std::to_string(id)) {
                last = engine;
            }
        }
        return last;
    }

    static int liveOrderEngines() {
        int count = 0;
        for (const auto* engine : test_engine::liveEngines())
            count += engine->entrypoint == "koviraOrderWindow";
        return count;
    }

    static std::vector<std::string> replies(int64_t id) {
        // Because lastOrderEngine also finds destroyed engines, a test can still read what a
        // closed window was told; an unknown id gives an empty list.
        auto engine = lastOrderEngine(id);
        return engine ? engine->replies : std::vector<std::string>{};
    }
};

// The program thread stores every result in seen, and the checks run only after join, so no gtest
// assertion runs on that thread.
TEST_F(OrderWindowTest, LifeCycleDrivenFromAnotherThread) {
    struct {
        int32_t openZero, openNegative, open, openAgain, accepted, presented, focused;
        bool announced;
        HWND main, order, unknown;
    } seen{};
    std::atomic<bool> done{false};
    std::thread program([&] {
        // Ids 0 and -5 are refused with 0; a second open of id 7 still returns 1.
        seen.openZero = exports_.open(0);
        seen.openNegative = exports_.open(-5);
        seen.open = exports_.open(7);
        seen.openAgain = exports_.open(7);
        // This wait blocks only the program thread. The ready event can arrive only because the
        // main thread keeps pumping at the pumpUntil below, and the thread field of 0 is ignored
        // by operator==.
        seen.announced = EventLog::instance().waitFor({kReady, 7, kPortBase + 7, 0}, 10s);
        seen.main = exports_.handle(0);
        seen.order = exports_.handle(7);
        seen.unknown = exports_.handle(99);
        seen.accepted = exports_.ready(7, 1);
        seen.presented = exports_.present(7);
        seen.focused = exports_.focus(7);
        done = true;
    });
    // The 15 s limit is longer than the 10 s wait inside the thread, so even a timed-out
    // announcement lets the thread finish and join return.
    pumpUntil([&] { return done.load(); }, 15s);
    program.join();

    EXPECT_EQ(seen.openZero, 0);
    EXPECT_EQ(seen.openNegative, 0);
    EXPECT_EQ(seen.open, 1);
    EXPECT_EQ(seen.openAgain, 1);
    ASSERT_TRUE(seen.announced);
    EXPECT_EQ(seen.main, main_->Handle());
    EXPECT_EQ(seen.unknown, nullptr);
    EXPECT_EQ(seen.accepted, 1);
    EXPECT_EQ(seen.presented, 1);
    EXPECT_EQ(seen.focused, 1);
    ASSERT_NE(seen.order, nullptr);

    // The second open of the same id was ignored.
    EXPECT_EQ(liveOrderEngines(), 1);
    const auto* engine = orderEngine(7);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(engine->arguments, std::vector<std::string>{"7"});
    EXPECT_EQ(engine->assetsPath, programDirectory() + L"data\\ui_assets");
    // Accepting with ready(7, 1) answers the held announcement with "success".
    EXPECT_TRUE(pumpUntil([&] { return replies(7) == std::vector<std::string>{"success"}; }));
    EXPECT_TRUE(IsWindowVisible(seen.order));
    EXPECT_FALSE(IsZoomed(seen.order)) << "order windows show at their normal size";
    EXPECT_TRUE(GetPropW(seen.order, L"KoviraOrderView"));
    EXPECT_FALSE(GetPropW(main_->Handle(), L"KoviraOrderView"));
    // Each event is recorded with the thread that ran the callback, and it must be the main thread
    // even though the calls came from the program thread.
    for (const auto& event : EventLog::instance().events()) {
        EXPECT_EQ(event.thread, mainThread_) << "events are delivered on the main thread";
    }

    // The user closes it: reported, cleaned up, and the id can open again.
    PostMessageW(seen.order, WM_CLOSE, 0, 0);
    ASSERT_TRUE(pumpUntil([&] { return EventLog::instance().contains({kClosed, 7, 0, 0}); }));
    // Both the window handle and the engine go away asynchronously after the close, so the check
    // pumps until both are gone.
    EXPECT_TRUE(pumpUntil([&] { return !exports_.handle(7) && !orderEngine(7); }));
    // Clearing the log means the next check can match only the reopened window's ready event.
    EventLog::instance().clear();
    openOrderWindow(7);
    EXPECT_TRUE(pumpUntil([&] {
        return EventLog::instance().contains({kReady, 7, kPortBase + 7, 0});
    }));
}

TEST_F(OrderWindowTest, HandshakeMisuseIsAnswered) {
    const std::string invalidRequest = "invalid_request: Invalid order window handshake";
    const std::string invalidPort = "invalid_port: Invalid bridge";
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string reply;  // empty: held, announced with kAnnounced
    };
    // This port is sent as int64_t, so it checks that a 64-bit integer is accepted as a port.
    constexpr int64_t kAnnounced = 70000;
    const Case cases[] = {
        {"another method", encodeMethodCall(MethodCall{"ping", int32_t(5001)}), invalidRequest},
        {"no argument", encodeMethodCall(MethodCall{"ready", {}}), invalidRequest},
        {"text port", encodeMethodCall(MethodCall{"ready", std::string("5001")}), invalidPort},
        {"port 0", encodeMethodCall(MethodCall{"ready", int32_t(0)}), invalidPort},
        {"negative port", encodeMethodCall(MethodCall{"ready", int64_t(-3)}), invalidPort},
        {"not a method call", {0xff, 0x00}, invalidRequest},
        {"64-bit port", encodeMethodCall(MethodCall{"ready", int64_t(kAnnounced)}), ""},
    };
    // With automatic announcements off, the bytes each case sends are the only handshake its
    // window sees.
    test_engine::setAnnounceReady(false);
    int64_t id = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The id goes up before each open, so the cases use ids 21 to 27 and replies(id) reads
        // only that case's window.
        ++id;
        openOrderWindow(id);
        test_engine::sendFromApplication(*orderEngine(id), "kovira/order-window", c.bytes);
        // An empty expected reply marks the one valid handshake; it stays held, so no reply comes,
        // only a ready event with kAnnounced.
        if (c.reply.empty()) {
            ASSERT_TRUE(pumpUntil([&] {
                return EventLog::instance().contains({kReady, id, kAnnounced, 0});
            }));
            // A second announcement while the first is held.
            test_engine::callFromApplication(*orderEngine(id), "kovira/order-window",
                                             MethodCall{"ready", int32_t(5002)});
            // The second announcement is answered with invalidRequest, and the held first one gets
            // no reply, so exactly one reply is expected.
            EXPECT_TRUE(
                pumpUntil([&] { return replies(id) == std::vector<std::string>{invalidRequest}; }));
        } else {
            EXPECT_TRUE(pumpUntil([&] { return replies(id) == std::vector<std::string>{c.reply}; }))
                << testing::PrintToString(replies(id));
        }
        closeOrderWindow(id);
    }
    // Only the valid case may reach the program, so every ready event in the log must carry
    // kAnnounced.
    for (const auto& event : EventLog::instance().events()) {
        if (event.event == kReady) {
            EXPECT_EQ(event.value, kAnnounced);
        }
    }
}

TEST_F(OrderWindowTest, RefusedWindowHearsUnavailableAndCloses) {
    openOrderWindow(3);
    // The announcement must have arrived first, so that the refusal has a held request to answer.
    ASSERT_TRUE(pumpUntil([&] {
        return EventLog::instance().contains({kReady, 3, kPortBase + 3, 0});
    }));
    EXPECT_EQ(exports_.ready(3, 0), 1);
    EXPECT_TRUE(pumpUntil([&] { return EventLog::instance().contains({kClosed, 3, 0, 0}); }));
    EXPECT_EQ(replies(3), std::vector<std::string>{"unavailable: Order window unavailable"});
    EXPECT_TRUE(pumpUntil([&] { return !exports_.handle(3) && !orderEngine(3); }));
}

// With no announcement held, ready(4, 1) is still accepted and returns 1, but there is nothing to
// reply to.
TEST_F(OrderWindowTest, ReadyAckWithoutAnnouncementSendsNothing) {
    test_engine::setAnnounceReady(false);
    openOrderWindow(4);
    EXPECT_EQ(exports_.ready(4, 1), 1);
    // The condition never holds, so this waits the full 200 ms to give any stray reply time to
    // arrive.
    pumpUntil([] { return false; }, 200ms);
    EXPECT_TRUE(replies(4).empty());
    EXPECT_NE(exports_.handle(4), nullptr) << "accepting keeps the window";
    // Refusing still closes the window, with no reply to send.
    EXPECT_EQ(exports_.ready(4, 0), 1);
    EXPECT_TRUE(pumpUntil([&] { return EventLog::instance().contains({kClosed, 4, 0, 0}); }));
    EXPECT_TRUE(replies(4).empty());
}

TEST_F(OrderWindowTest, PresentKeepsTheWindowOnTheWorkArea) {
    openOrderWindow(5);
    HWND window = exports_.handle(5);
    // Larger than any work area, somewhere else.
    SetWindowPos(window, nullptr, 200, 150, 5000, 4000, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(exports_.present(5), 1);
    ASSERT_TRUE(pumpUntil([&] { return IsWindowVisible(window) != FALSE; }));
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    RECT frame;
    GetWindowRect(window, &frame);
    EXPECT_EQ(frame.left, monitor.rcWork.left);
    EXPECT_EQ(frame.top, monitor.rcWork.top);
    EXPECT_LE(frame.right, monitor.rcWork.right);
    EXPECT_LE(frame.bottom, monitor.rcWork.bottom);

    // Focusing must bring back a minimized window, not only activate it.
    ShowWindow(window, SW_MINIMIZE);
    ASSERT_TRUE(pumpUntil([&] { return IsIconic(window) != FALSE; }));
    EXPECT_EQ(exports_.focus(5), 1);
    EXPECT_TRUE(pumpUntil([&] { return !IsIconic(window); }));
}

// Each resize reaches the view twice (one pixel narrower, then the full
// width) with a redraw, so the content is never stale; a DPI change takes
// the rectangle the system suggests.
TEST_F(OrderWindowTest, ViewFollowsResizesAndDpiChanges) {
    openOrderWindow(12);
    HWND window = exports_.handle(12);
    const auto* engine = orderEngine(12);
    // Waiting for the first frame gives framesBefore a real baseline.
    ASSERT_TRUE(pumpUntil([&] { return engine->frames > 0; }));
    const int framesBefore = engine->frames;

    SetWindowPos(window, nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client;
    GetClientRect(window, &client);
    // These checks run without pumping, so they rely on the view seeing the resize inside the
    // SetWindowPos call. A client area W pixels wide leaves W - 1 and then W as the last two
    // widths.
    ASSERT_GE(engine->viewWidths.size(), 2u);
    const std::vector<int> lastTwo(engine->viewWidths.end() - 2, engine->viewWidths.end());
    EXPECT_EQ(lastTwo, (std::vector<int>{client.right - 1, client.right}));
    EXPECT_TRUE(pumpUntil([&] { return engine->frames > framesBefore; }));

    RECT suggested{40, 50, 940, 750};
    // Both DPI words are 144, and lParam points at the suggested rectangle. SendMessageW handles
    // the message before it returns, so the frame can be read right away.
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));
    RECT frame;
    GetWindowRect(window, &frame);
    EXPECT_EQ(frame.left, suggested.left);
    EXPECT_EQ(frame.top, suggested.top);
    EXPECT_EQ(frame.right, suggested.right);
    EXPECT_EQ(frame.bottom, suggested.bottom);
}

TEST_F(OrderWindowTest, EngineThatCannotStartReportsOpenFailed) {
    test_engine::setRefuseEngines(true);
    // open returns 1 even when the engine is refused; the failure is reported later as
    // kOpenFailed.
    EXPECT_EQ(exports_.open(6), 1);
    EXPECT_TRUE(pumpUntil([&] { return EventLog::instance().contains({kOpenFailed, 6, 0, 0}); }));
    test_engine::setRefuseEngines(false);
    EXPECT_EQ(exports_.handle(6), nullptr);
    // hostWindowsOf matches class KOVIRA_RUNNER_WINDOW and title "Kovira" in this process, so a
    // failed order window must leave no such window behind.
    EXPECT_EQ(hostWindowsOf(GetCurrentProcessId()).size(), 1u) << "only the main window is left";
}

// Origin and size are logical pixels, scaled by the DPI of the monitor
// under the origin. scripts/test-win32 runs this once more at 144 DPI and
// says so in KOVIRA_TEST_EXPECT_DPI.
TEST_F(OrderWindowTest, CreatedAtTheMonitorsScale) {
    UINT dpi = 0, unused = 0;
    // The DPI is read for the monitor under the logical origin (30, 30); unused receives the
    // vertical DPI.
    ASSERT_HRESULT_SUCCEEDED(GetDpiForMonitor(MonitorFromPoint({30, 30}, MONITOR_DEFAULTTONEAREST),
                                              MDT_EFFECTIVE_DPI, &dpi, &unused));
    // The variable is optional; when it is set, a run at another DPI fails here instead of
    // checking the wrong scale.
    if (const char* expected = std::getenv("KOVIRA_TEST_EXPECT_DPI")) {
        ASSERT_EQ(dpi, UINT(std::atoi(expected)));
    }
    RecordProperty("dpi", int(dpi));
    // At 144 DPI the scale is 1.5, so the window is expected at (45, 45) with a size of 1680 by
    // 1200; int() truncates any fraction.
    const double scale = dpi / 96.0;
    openOrderWindow(11);
    RECT frame;
    ASSERT_TRUE(GetWindowRect(exports_.handle(11), &frame));
    EXPECT_EQ(frame.left, int(30 * scale));
    EXPECT_EQ(frame.top, int(30 * scale));
    EXPECT_EQ(frame.right - frame.left, int(1120 * scale));
    EXPECT_EQ(frame.bottom - frame.top, int(800 * scale));
}

TEST_F(OrderWindowTest, ClosingTheMainWindowEndsOrderCommands) {
    // Destroying the main window turns every export into a no-op that returns 0 or null, and the
    // 100 ms pump shows that no event follows.
    main_.reset();
    EXPECT_EQ(exports_.open(8), 0);
    EXPECT_EQ(exports_.present(8), 0);
    EXPECT_EQ(exports_.focus(8), 0);
    EXPECT_EQ(exports_.ready(8, 1), 0);
    EXPECT_EQ(exports_.handle(0), nullptr);
    pumpUntil([] { return false; }, 100ms);
    EXPECT_TRUE(EventLog::instance().events().empty());
}

}  // namespace
}  // namespace kovira::testing_support
