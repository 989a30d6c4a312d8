#pragma once

#include <chrono>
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

// A wait that a method's caller asks for, as a timer runs it: nil or a value
// of another kind waits `fallback`, a negative one not at all. One beyond
// kLongestWait raises a ZunaError naming the argument: every call is answered
// in good time, never held for days or lost to a timer's overflow.
inline constexpr Duration kLongestWait{600'000'000};  // 10 minutes
std::chrono::milliseconds parseWait(const Value& value, Duration fallback, std::string_view name);

std::optional<Duration> getDuration(const Control& control, std::string_view name,
                                    DurationUnit unit = DurationUnit::Milliseconds);
Duration getDuration(const Control& control, std::string_view name, Duration defaultValue,
                     DurationUnit unit = DurationUnit::Milliseconds);

}  // namespace zuna
