#pragma once

#include <qcoro/qcorotask.h>

#include <array>
#include <span>
#include <string_view>

#include "models/value.h"
#include "services/window_manager.h"

namespace zuna {

class Control;
class ZunaBackend;

// Numbers compare by value whatever their kind (the Python program may send
// 500 where the window reported 500.0).
bool sameSetting(const Value& a, const Value& b);

// What a step has when it applies its values.
struct WindowStepInput {
    WindowManager& window;
    ZunaBackend& session;
    const Map& pass;                     // every property as the pass read it
    const Map& applied;                  // the values last applied, by property name
    const std::array<Value, 2>& values;  // the step's own, as resolved
};

// One step of a window service pass: one property, or two applied and
// recorded together, and what applying them asks of the window.
struct WindowStep {
    enum class When {
        Set,                   // a value is set and one differs from the last applied
        SetOutsideFullScreen,  // the same, unless the pass found the window in full screen
        Differs,               // a value differs from the last applied, nil included
    };
    // The values to compare and record, from the pass's and the last applied.
    using Resolve = std::array<Value, 2> (*)(const std::array<Value, 2>& read, const Map& applied);
    using Apply = QCoro::Task<void> (*)(const WindowStepInput& input);

    std::array<std::string_view, 2> names;  // the second empty for one property
    bool fromPage = false;                  // read from the page, not the window control
    When when = When::Set;
    Resolve resolve = nullptr;  // none: the values as read
    Apply apply = nullptr;

    size_t count() const { return names[1].empty() ? 1 : 2; }
    std::array<Value, 2> values(const Map& pass, const Map& applied) const;
    bool due(const std::array<Value, 2>& values, const Map& pass, const Map& applied) const;
};

// Every step, in the order a pass runs them.
std::span<const WindowStep> windowSteps();

// The properties of every step, read once as a pass starts: changes during
// the pass are the next pass's.
Map readWindowPass(const Control& window, const Control& page);

}  // namespace zuna
