#pragma once

#include <optional>

#include "utils/parsers/widget_state.h"

namespace zuna {

// The value of a state-dependent property for these states; nothing when
// the property is unset or no entry applies.
template <typename T>
std::optional<T> resolveFor(const std::optional<WidgetStateValue<T>>& value, WidgetStates states) {
    return value ? value->resolve(states) : std::nullopt;
}

}  // namespace zuna
