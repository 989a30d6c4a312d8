/*
 * Adapts the order-window registry to Win32. When the registry asks for an order window, the
 * platform builds an engine project that runs the "koviraOrderWindow" entry with the order id as
 * its single argument. It opens that project as a hidden engine window and wraps it as an
 * OrderWindow, whose present, focus and destroy act on the native handle. Wake-ups reach their
 * target as a posted kOrderCommandMessage.
 */
#include "order_window_host.h"

#include <algorithm>
#include <string>

#include "engine_window.h"
#include "win32_entry_platform.h"

namespace kovira::win32 {
namespace {

// These are logical pixels; OpenWindow scales them by the DPI of the monitor nearest the origin.
constexpr Win32Window::Point kOrderOrigin{30, 30};
constexpr Win32Window::Size kOrderSize{1120, 800};

HWND toHwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(window);
}

class EngineOrderWindow : public OrderWindow {
public:
    explicit EngineOrderWindow(std::unique_ptr<EngineWindow> window) : window_(std::move(window)) {}

    void present() override {
        HWND window = window_->Handle();
        if (!window) return;
        // Onto the work area of its monitor, no larger than that.
        MONITORINFO monitor{};
        monitor.cbSize = sizeof(MONITORINFO);
        RECT frame;
        if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor) &&
            GetWindowRect(window, &frame)) {
            const RECT& work = monitor.rcWork;
            // Example: a 1680 by 1200 frame on a 1920 by 1040 work area becomes 1680 by 1040,
            // placed at the work area's top-left corner.
            const int width = std::min(frame.right - frame.left, work.right - work.left);
            const int height = std::min(frame.bottom - frame.top, work.bottom - work.top);
            SetWindowPos(window, nullptr, work.left, work.top, width, height,
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
        ShowWindow(window, SW_SHOWNORMAL);
        RECT client;
        if (GetClientRect(window, &client)) {
            if (HWND child = GetWindow(window, GW_CHILD)) {
                // The first move, one pixel narrower, makes the second move a real change of size,
                // so the child lays itself out again even when the client size has not changed.
                MoveWindow(child, 0, 0, client.right - 1, client.bottom, TRUE);
                MoveWindow(child, 0, 0, client.right, client.bottom, TRUE);
            }
        }
        SetForegroundWindow(window);
    }

    void focus() override {
        HWND window = window_->Handle();
        if (!window) return;
        if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
        SetForegroundWindow(window);
    }

    void destroy() override {
        if (HWND window = window_->Handle()) DestroyWindow(window);
    }

private:
    std::unique_ptr<EngineWindow> window_;
};

}  // namespace

bool Win32OrderWindowPlatform::postDrainMessage(WindowHandle target) {
    // The result only says whether the message was queued, not whether it was handled.
    return PostMessageW(toHwnd(target), kOrderCommandMessage, 0, 0);
}

bool Win32OrderWindowPlatform::windowExists(WindowHandle window) {
    return IsWindow(toHwnd(window));
}

std::unique_ptr<OrderWindow> Win32OrderWindowPlatform::openOrderWindow(int64_t id) {
    const auto data = dataDirectoryBesideExecutable();
    // Without a data directory, or a registry given through setRegistry, no window can be built
    // and the registry gets nothing.
    if (!data || !registry_) return nullptr;
    EngineProject project = EngineProject::fromDirectory(*data);
    project.entrypoint = "koviraOrderWindow";
    project.arguments = {std::to_string(id)};
    auto window = std::make_unique<EngineWindow>(std::move(project), id, *registry_);
    if (!window->OpenWindow(kWindowTitle, kOrderOrigin, kOrderSize)) return nullptr;
    // Closing an order window must not end the process's message loop.
    window->SetQuitOnDestroy(false);
    return std::make_unique<EngineOrderWindow>(std::move(window));
}

OrderWindowHost& processOrderWindows() {
    static OrderWindowHost* host = new OrderWindowHost;
    return *host;
}

}  // namespace kovira::win32
