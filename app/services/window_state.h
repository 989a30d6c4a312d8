#pragma once

#include "models/value.h"

namespace zuna {

// A snapshot of the desktop window, as the session reports it to the Python
// program.
struct WindowState {
    bool maximized = false;
    bool minimized = false;
    bool fullScreen = false;
    bool alwaysOnTop = false;
    bool focused = true;
    bool visible = true;
    double width = 0;
    double height = 0;
    double top = 0;
    double left = 0;
    double opacity = 1;

    Map toMap() const;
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

}  // namespace zuna
