#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace kovira {

// A top-level window of the platform (an HWND, a Qt window), opaque here.
using WindowHandle = uintptr_t;

enum class OrderCommandKind : int32_t { Open = 1, ReadyAck = 2, Cleanup = 3, Present = 4, Focus = 5 };
enum class OrderWindowEvent : uint32_t { Ready = 1, Closed = 2, OpenFailed = 3 };

// The Python program's callback: (event, order-window id, value).
using OrderWindowCallback = void (*)(uint32_t event, int64_t id, int64_t value);

// The reply to an order window's "ready" call, held until the Python
// program accepts or refuses the window.
class MethodReply {
public:
    virtual ~MethodReply() = default;
    virtual void success() = 0;
    virtual void error(const std::string& code, const std::string& message) = 0;
};

// An order window's "kovira/order-window" method channel, kept by the
// registry until the window's clean-up; it routes calls to onChannelCall.
class OrderChannel {
public:
    virtual ~OrderChannel() = default;
};

// The argument of a channel call: absent, an integer, or something else.
struct ChannelArgument {
    bool present = false;
    std::optional<int64_t> integer;
};

// An order window owned by the registry: an engine window running the
// "koviraOrderWindow" entry. Destroying the object closes the window.
class OrderWindow {
public:
    virtual ~OrderWindow() = default;
    virtual void present() = 0;  // onto the work area of its monitor, shown, in front
    virtual void focus() = 0;    // restored if minimised, in front
    virtual void destroy() = 0;  // its unregistration follows
};

// The window work the registry asks for, done on the main thread.
class OrderWindowPlatform {
public:
    virtual ~OrderWindowPlatform() = default;
    // Wakes the main thread to drain the queue (any thread); false when the
    // message could not be posted.
    virtual bool postDrainMessage(WindowHandle target) = 0;
    virtual bool windowExists(WindowHandle window) = 0;
    // Creates the hidden order window for the id; null when it cannot be made.
    virtual std::unique_ptr<OrderWindow> openOrderWindow(int64_t id) = 0;
};

// The process-wide bookkeeping of order windows. The exports queue commands
// from any thread under one lock; everything else runs on the main thread.
// The callback is never called with the lock held.
class OrderWindowRegistry {
public:
    explicit OrderWindowRegistry(OrderWindowPlatform& platform) : platform_(platform) {}

    // Exports (any thread).
    int32_t openOrderWindow(int64_t id) { return queue(OrderCommandKind::Open, id, 0); }
    int32_t presentOrderWindow(int64_t id) { return queue(OrderCommandKind::Present, id, 0); }
    int32_t focusOrderWindow(int64_t id) { return queue(OrderCommandKind::Focus, id, 0); }
    int32_t orderWindowReady(int64_t id, int32_t ready) {
        return queue(OrderCommandKind::ReadyAck, id, ready);
    }
    void setWindowCallback(OrderWindowCallback callback);
    WindowHandle windowHandle(int64_t id);

    // Engine windows (main thread). Id 0 is the main window.
    void registerWindow(int64_t id, WindowHandle window, std::unique_ptr<OrderChannel> channel = nullptr);
    void unregisterWindow(int64_t id);
    // A call on an order window's "kovira/order-window" channel.
    void onChannelCall(int64_t id, std::string_view method, const ChannelArgument& argument,
                       std::unique_ptr<MethodReply> reply);
    // Handles every queued command, in order (on the drain message).
    void drain();

    // True while an order window is being created.
    bool creatingOrderView() const { return creatingOrderView_; }

private:
    struct Command {
        OrderCommandKind kind;
        int64_t id;
        int64_t value;
    };

    int32_t queue(OrderCommandKind kind, int64_t id, int64_t value);
    void fire(OrderWindowEvent event, int64_t id, int64_t value);
    void handle(const Command& command);

    OrderWindowPlatform& platform_;

    std::mutex mutex_;  // guards the four below
    WindowHandle commandTarget_ = 0;
    std::map<int64_t, WindowHandle> handles_;
    std::deque<Command> commands_;
    OrderWindowCallback callback_ = nullptr;

    // Main thread only.
    std::map<int64_t, std::unique_ptr<OrderChannel>> channels_;
    std::map<int64_t, std::unique_ptr<MethodReply>> pendingReplies_;
    std::map<int64_t, std::unique_ptr<OrderWindow>> orderWindows_;
    bool creatingOrderView_ = false;
};

}  // namespace kovira
