#pragma once

// A main engine window in this process, with the exported functions looked
// up by name as the Python program does, and the events they report.

#include <gtest/gtest.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/test_engine.h"
#include "host/win32/engine_window.h"
#include "host/win32/order_window_host.h"
#include "process_helpers.h"

namespace kovira::testing_support {

struct Exports {
    int32_t (*open)(int64_t);
    int32_t (*present)(int64_t);
    int32_t (*focus)(int64_t);
    int32_t (*ready)(int64_t, int32_t);
    void (*setCallback)(void (*)(uint32_t, int64_t, int64_t));
    HWND (*handle)(int64_t);

    static Exports lookUp();
};

struct WindowEvent {
    uint32_t event;
    int64_t id, value;
    DWORD thread;
    friend bool operator==(const WindowEvent& a, const WindowEvent& b) {
        return a.event == b.event && a.id == b.id && a.value == b.value;
    }
};

// The events delivered to the callback; a plain function pointer reaches
// them through this one recorder.
class EventLog {
public:
    static EventLog& instance();
    static void callback(uint32_t event, int64_t id, int64_t value);

    void clear();
    std::vector<WindowEvent> events();
    bool contains(const WindowEvent& event);
    // Waits on another thread until the event has been reported.
    bool waitFor(const WindowEvent& event, std::chrono::milliseconds timeout);

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<WindowEvent> events_;
};

class OrderWindowFixture : public ::testing::Test {
protected:
    static constexpr uint32_t kReady = 1, kClosed = 2, kOpenFailed = 3;

    void SetUp() override;
    void TearDown() override;

    // The engine of the order window with this id, or null.
    static const test_engine::EngineRecord* orderEngine(int64_t id);
    // Opens an order window and waits until it exists.
    void openOrderWindow(int64_t id);
    void closeOrderWindow(int64_t id);

    Exports exports_ = Exports::lookUp();
    std::unique_ptr<win32::EngineWindow> main_;
    DWORD mainThread_ = GetCurrentThreadId();
};

}  // namespace kovira::testing_support
