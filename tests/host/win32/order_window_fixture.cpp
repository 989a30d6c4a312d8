/*
 * Support for the order-window tests, which call the order-window functions the test executable
 * exports by name. Exports looks them up, EventLog collects the events those functions report
 * through their callback, and OrderWindowFixture opens a main EngineWindow for each test. SetUp
 * checks the exports, resets the fake engine's announce mode, clears the log, opens the main
 * window and then installs the callback. TearDown closes every order window still open before it
 * destroys the main window.
 */
#include "order_window_fixture.h"

namespace kovira::testing_support {

// Looks the names up in the executable's own module; any name that is not exported becomes a null
// pointer, which SetUp rejects.
Exports Exports::lookUp() {
    HMODULE program = GetModuleHandleW(nullptr);
    auto find = [program](const char* name) {
        return reinterpret_cast<void*>(GetProcAddress(program, name));
    };
    return Exports{
        reinterpret_cast<int32_t (*)(int64_t)>(find("KoviraOpenOrderWindow")),
        reinterpret_cast<int32_t (*)(int64_t)>(find("KoviraPresentOrderWindow")),
        reinterpret_cast<int32_t (*)(int64_t)>(find("KoviraFocusOrderWindow")),
        reinterpret_cast<int32_t (*)(int64_t, int32_t)>(find("KoviraOrderWindowReady")),
        reinterpret_cast<void (*)(void (*)(uint32_t, int64_t, int64_t))>(
            find("KoviraSetWindowCallback")),
        reinterpret_cast<HWND (*)(int64_t)>(find("KoviraWindowHandle")),
    };
}

EventLog& EventLog::instance() {
    static EventLog log;
    return log;
}

// A static function, so it fits the plain function pointer that KoviraSetWindowCallback takes. It
// records the calling thread's id and notifies waiters while it holds the lock.
void EventLog::callback(uint32_t event, int64_t id, int64_t value) {
    EventLog& log = instance();
    std::lock_guard lock(log.mutex_);
    log.events_.push_back({event, id, value, GetCurrentThreadId()});
    log.changed_.notify_all();
}

void EventLog::clear() {
    std::lock_guard lock(mutex_);
    events_.clear();
}

std::vector<WindowEvent> EventLog::events() {
    std::lock_guard lock(mutex_);
    return events_;
}

bool EventLog::contains(const WindowEvent& event) {
    std::lock_guard lock(mutex_);
    return std::find(events_.begin(), events_.end(), event) != events_.end();
}

// Returns true at once if an equal event is already logged; otherwise it waits until a callback
// adds one or the timeout passes.
bool EventLog::waitFor(const WindowEvent& event, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] {
        return std::find(events_.begin(), events_.end(), event) != events_.end();
    });
}

void OrderWindowFixture::SetUp() {
    ASSERT_TRUE(exports_.open && exports_.present && exports_.focus && exports_.ready &&
                exports_.setCallback && exports_.handle)
        << "the six functions must be exported by name";
    test_engine::setAnnounceReady(true);
    // Cleared before the main window opens, so events left over from an earlier test cannot
    // satisfy this test's waits.
    EventLog::instance().clear();
    main_ = std::make_unique<win32::EngineWindow>(win32::EngineProject::fromDirectory(L"data"), 0,
                                                  win32::processOrderWindows().registry());
    ASSERT_TRUE(main_->OpenWindow(L"Kovira", {10, 10}, {800, 600}));
    exports_.setCallback(EventLog::callback);
}

void OrderWindowFixture::TearDown() {
    // Order windows left open would outlive the main window's queue.
    for (const auto* engine : test_engine::liveEngines()) {
        if (engine->entrypoint == "koviraOrderWindow") {
            // arguments.at(0) throws if an order engine has no arguments.
            closeOrderWindow(std::stoll(engine->arguments.at(0)));
        }
    }
    main_.reset();
    // A predicate that is never true makes pumpUntil simply pump messages for 50 ms, letting
    // queued destruction finish.
    pumpUntil([] { return false; }, 50ms);
}

const test_engine::EngineRecord* OrderWindowFixture::orderEngine(int64_t id) {
    for (const auto* engine : test_engine::liveEngines()) {
        if (engine->entrypoint == "koviraOrderWindow" && engine->arguments.size() == 1 &&
            engine->arguments[0] == std::to_string(id)) {
            return engine;
        }
    }
    return nullptr;
}

void OrderWindowFixture::openOrderWindow(int64_t id) {
    // open must report 1; the wait then polls until the fake engine shows an order engine started
    // with this id.
    ASSERT_EQ(exports_.open(id), 1);
    ASSERT_TRUE(pumpUntil([&] { return orderEngine(id) != nullptr; }));
}

void OrderWindowFixture::closeOrderWindow(int64_t id) {
    // A null handle means no window exists for the id, so nothing is posted.
    if (HWND window = exports_.handle(id)) PostMessageW(window, WM_CLOSE, 0, 0);
    // Closed, then the clean-up queued behind it: the handle goes at once,
    // the engine with the window.
    pumpUntil([&] { return !exports_.handle(id) && !orderEngine(id); });
    pumpUntil([] { return false; }, 50ms);
}

}  // namespace kovira::testing_support
