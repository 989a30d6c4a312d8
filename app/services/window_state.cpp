#include "window_state.h"

namespace zuna {

Map WindowState::toMap() const {
    return Map{{"maximized", maximized}, {"minimized", minimized},     {"full_screen", fullScreen},
               {"always_on_top", alwaysOnTop}, {"focused", focused}, {"visible", visible},
               {"width", width},           {"height", height},           {"top", top},
               {"left", left},             {"opacity", opacity}};
}

}  // namespace zuna
