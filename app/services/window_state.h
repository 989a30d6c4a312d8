#pragma once

#include <memory>

#include "models/value.h"

namespace zuna {

class WindowManager;

// A snapshot of the desktop window, as the session reports it to the Python
// program.
struct WindowState {
    bool maximized = false;
    bool minimized = false;
    bool fullScreen = false;
    bool alwaysOnTop = false;
    bool focused = true;
    bool visible = true;
    bool minimizable = true;
    bool maximizable = true;
    bool resizable = true;
    bool preventClose = false;
    bool skipTaskBar = false;
    double width = 0;
    double height = 0;
    double top = 0;
    double left = 0;
    double opacity = 1;

    // The eleven keys the Python program sees, "maximized" … "opacity".
    Map toMap() const;
    std::string toString() const;
    friend bool operator==(const WindowState&, const WindowState&) = default;
};

// Where the session reads the window's state from.
class WindowStateSource {
public:
    virtual ~WindowStateSource() = default;
    virtual WindowState windowState() = 0;
};

// A window whose state is whatever was last stored: for clients without a
// real desktop window (tests, nested applications).
class StoredWindowState : public WindowStateSource {
public:
    WindowState windowState() override { return state; }
    WindowState state;
};

// The state of the window that the window-management plug-in manages.
class DesktopWindowState : public WindowStateSource {
public:
    explicit DesktopWindowState(std::shared_ptr<WindowManager> manager)
        : manager_(std::move(manager)) {}
    WindowState windowState() override;

private:
    std::shared_ptr<WindowManager> manager_;
};

}  // namespace zuna
