#pragma once

#include <QPointF>

#include "models/value.h"

namespace zuna {

// The data of a "tap_down" event from the mouse: its kind, and where it
// fell within the control ("l") and on the screen ("g").
inline Value tapDownData(QPointF local, QPointF global) {
    return Value(Map{{"k", "mouse"},
                     {"l", Map{{"x", local.x()}, {"y", local.y()}}},
                     {"g", Map{{"x", global.x()}, {"y", global.y()}}}});
}

}  // namespace zuna
