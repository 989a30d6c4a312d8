/*
 * Converts a window snapshot into the map reported to the Python program, and reads a live
 * snapshot from the plug-in.
 */
#include "window_state.h"

#include "desktop_window.h"

namespace zuna {

Map WindowState::toMap() const {
    // minimizable, maximizable, resizable, preventClose and skipTaskBar stay out of the map.
    return Map{{"maximized", maximized},
               {"minimized", minimized},
               {"full_screen", fullScreen},
               {"always_on_top", alwaysOnTop},
               {"focused", focused},
               {"visible", visible},
               {"width", width},
               {"height", height},
               {"top", top},
               {"left", left},
               {"opacity", opacity}};
}

std::string WindowState::toString() const {
    return Value(toMap()).toString();
}

WindowState DesktopWindowState::windowState() {
    return getWindowState(*manager_);
}

}  // namespace zuna
