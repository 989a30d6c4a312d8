#pragma once

#include <optional>
#include <string_view>

#include "models/time_values.h"

namespace zuna {

class Control;
class Value;

enum class DurationUnit { Microseconds, Milliseconds, Seconds, Minutes, Hours, Days };

// A number is an integer count of unit (a float is truncated); a record sums
// "days", "hours", "minutes", "seconds", "milliseconds" and "microseconds";
// a duration value is taken as it is. Nothing for nil or any other value.
// Totals beyond the range of a duration are clamped to it.
std::optional<Duration> parseDuration(const Value& value,
                                      DurationUnit unit = DurationUnit::Milliseconds);
inline Duration parseDuration(const Value& value, Duration defaultValue,
                              DurationUnit unit = DurationUnit::Milliseconds) {
    return parseDuration(value, unit).value_or(defaultValue);
}

std::optional<Duration> getDuration(const Control& control, std::string_view name,
                                    DurationUnit unit = DurationUnit::Milliseconds);
Duration getDuration(const Control& control, std::string_view name, Duration defaultValue,
                     DurationUnit unit = DurationUnit::Milliseconds);

}  // namespace zuna
