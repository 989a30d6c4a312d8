/*
 * Runs the host's top-level windows. All of them share one registered class, whose procedure finds
 * the owning object through the window's user data and forwards messages to its virtual
 * HandleMessage. The user data is set on WM_NCCREATE from the pointer passed to CreateWindowExW.
 * OpenWindow creates the window scaled to the monitor's DPI and themed, then either hides it as an
 * order view or shows it maximized. AttachContent then adopts the engine's view as a child that
 * follows the client area.
 */
#include "win32_window.h"

#include "engine_api.h"
#include "win32_entry_platform.h"
#include "window_theme.h"

namespace kovira::win32 {
namespace {

constexpr int kIconResource = 101;

// Scales the non-client area with the monitor on systems that have it.
void enableNonClientDpiScaling(HWND window) {
    // The function is looked up at run time, so the program still starts on systems whose User32
    // lacks it.
    HMODULE user32 = LoadLibraryW(L"User32.dll");
    if (!user32) return;
    using EnableScaling = BOOL(WINAPI*)(HWND);
    if (auto enable = reinterpret_cast<EnableScaling>(
            reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")))) {
        enable(window);
    }
    FreeLibrary(user32);
}

}  // namespace

int Win32Window::liveWindows_ = 0;
bool Win32Window::classRegistered_ = false;

Win32Window::Win32Window(bool orderView) : orderView_(orderView) {
    ++liveWindows_;
}

Win32Window::~Win32Window() {
    --liveWindows_;
    Destroy();
    if (liveWindows_ == 0 && classRegistered_) {
        // If unregistering fails, the flag stays true, so a later destruction tries again.
        classRegistered_ = !UnregisterClassW(kWindowClassName, GetModuleHandleW(nullptr));
    }
}

void Win32Window::Destroy() {
    if (window_) DestroyWindow(window_);  // WM_DESTROY clears window_
    window_ = nullptr;
}

bool Win32Window::OpenWindow(const wchar_t* title, Point origin, Size size) {
    // Reopening first closes any window this object already has.
    Destroy();
    if (!classRegistered_) {
        WNDCLASSW windowClass{};
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hIcon = LoadIconW(windowClass.hInstance, MAKEINTRESOURCEW(kIconResource));
        windowClass.lpszClassName = kWindowClassName;
        classRegistered_ = RegisterClassW(&windowClass) != 0;
    }

    const POINT target{origin.x, origin.y};
    HMONITOR monitor = MonitorFromPoint(target, MONITOR_DEFAULTTONEAREST);
    // Example: at 144 DPI the scale is 1.5, so an origin of 30,30 and a size of 1120 by 800 become
    // 45,45 and 1680 by 1200 device pixels.
    const double scale = engine::monitorDpi(monitor) / 96.0;
    const DWORD style = WS_OVERLAPPEDWINDOW | (orderView_ ? 0 : WS_MAXIMIZE);

    HWND window =
        CreateWindowExW(0, kWindowClassName, title, style, int(origin.x * scale),
                        int(origin.y * scale), int(size.width * scale), int(size.height * scale),
                        nullptr, nullptr, GetModuleHandleW(nullptr), this);
    if (!window) return false;
    applyWindowTheme(window);
    // The mark lets Reveal tell an order window from the main window using the handle alone.
    if (orderView_) SetPropW(window, kOrderViewProperty, reinterpret_cast<HANDLE>(1));
    ShowWindow(window, orderView_ ? SW_HIDE : SW_SHOWMAXIMIZED);
    // window_ was already set while WM_NCCREATE was handled, so OnCreated can use Handle.
    return OnCreated();
}

bool Win32Window::Reveal() {
    if (!window_) return false;
    const bool orderView = GetPropW(window_, kOrderViewProperty) != nullptr;
    ShowWindow(window_, orderView ? SW_SHOWNORMAL : SW_SHOWMAXIMIZED);
    return true;
}

void Win32Window::AttachContent(HWND content) {
    content_ = content;
    // The view becomes a real child, so it moves, hides and closes with us.
    SetWindowLongPtrW(
        content, GWL_STYLE,
        (GetWindowLongPtrW(content, GWL_STYLE) & ~LONG_PTR(WS_POPUP)) | WS_CHILD | WS_VISIBLE);
    SetParent(content, window_);
    const RECT client = ClientArea();
    MoveWindow(content, client.left, client.top, client.right - client.left,
               client.bottom - client.top, TRUE);
    SetFocus(content);
}

RECT Win32Window::ClientArea() const {
    RECT client{};
    if (window_) GetClientRect(window_, &client);
    return client;
}

LRESULT CALLBACK Win32Window::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object in the
    // user data and go to the default procedure.
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTW*>(lparam);
        auto* self = static_cast<Win32Window*>(create->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        enableNonClientDpiScaling(window);
        self->window_ = window;
        return DefWindowProcW(window, message, wparam, lparam);
    }
    if (auto* self = reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
        return self->HandleMessage(window, message, wparam, lparam);
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_DESTROY:
            window_ = nullptr;
            // Messages after this one (WM_NCDESTROY) no longer reach the object.
            SetWindowLongPtrW(window, GWLP_USERDATA, 0);
            OnDestroying();
            // This runs while the window still exists; if unregistering fails, classRegistered_
            // stays true and the destructor's own check tries again.
            if (liveWindows_ == 0 && classRegistered_) {
                classRegistered_ = !UnregisterClassW(kWindowClassName, GetModuleHandleW(nullptr));
            }
            // Only a window that asked for it ends the message loop; order windows turn this off.
            if (quitOnDestroy_) PostQuitMessage(0);
            return 0;
        case WM_DPICHANGED: {
            // The system passes the rectangle it suggests for the new DPI, and applying it sizes
            // the window for the new monitor.
            const auto* suggested = reinterpret_cast<const RECT*>(lparam);
            SetWindowPos(window, nullptr, suggested->left, suggested->top,
                         suggested->right - suggested->left, suggested->bottom - suggested->top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_SIZE:
            // Keeps the content child filling the client area after every change of size.
            if (content_) {
                const RECT client = ClientArea();
                MoveWindow(content_, client.left, client.top, client.right - client.left,
                           client.bottom - client.top, TRUE);
            }
            return 0;
        case WM_ACTIVATE:
            // Activation passes keyboard focus on to the engine's view.
            if (content_) SetFocus(content_);
            return 0;
        case WM_DWMCOLORIZATIONCOLORCHANGED:
            // Reapplies the dark or light title bar when the system's colours change.
            applyWindowTheme(window);
            return 0;
        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

}  // namespace kovira::win32
