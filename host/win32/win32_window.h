#pragma once

#include <windows.h>

namespace kovira::win32 {

// A host top-level window of the class KOVIRA_RUNNER_WINDOW. The shared
// window procedure forwards every message to HandleMessage of the object
// that created the window. Main thread only.
class Win32Window {
public:
    struct Point {
        int x, y;
    };
    struct Size {
        int width, height;
    };

    // An order window is created hidden with the plain overlapped style and
    // revealed normally; the main window is maximized.
    explicit Win32Window(bool orderView = false);
    Win32Window(const Win32Window&) = delete;
    Win32Window& operator=(const Win32Window&) = delete;
    virtual ~Win32Window();

    // Origin and size are logical pixels, scaled by the DPI of the monitor
    // nearest to the origin.
    bool OpenWindow(const wchar_t* title, Point origin, Size size);
    bool Reveal();
    // Makes the engine's view window the child filling the client area.
    void AttachContent(HWND content);
    void SetQuitOnDestroy(bool quitOnDestroy) { quitOnDestroy_ = quitOnDestroy; }
    RECT ClientArea() const;
    HWND Handle() const { return window_; }

protected:
    virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    virtual bool OnCreated() { return true; }
    virtual void OnDestroying() {}

    HWND content() const { return content_; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
    void Destroy();

    bool orderView_;
    bool quitOnDestroy_ = false;
    HWND window_ = nullptr;
    HWND content_ = nullptr;

    // Process-wide: the class is registered on the first OpenWindow and
    // unregistered when a window goes while no window object remains.
    static int liveWindows_;
    static bool classRegistered_;
};

// The window property that marks order windows.
inline constexpr const wchar_t* kOrderViewProperty = L"KoviraOrderView";

}  // namespace kovira::win32
