#pragma once

#include <string_view>

#include "models/control.h"

namespace zuna {

// The flags of a dialog's open handshake, read from its control.
inline bool openFlag(const Control& control, std::string_view name) {
    const Value& v = control.property(name);
    return v.isBool() && v.asBool();
}

// "_open" is the client's own record of what it shows: stored, never reported.
inline void setLocalOpenFlag(Control& control, std::string_view name, bool value) {
    control.updateProperties(Map{{std::string(name), Value(value)}}, false, false);
}

}  // namespace zuna
