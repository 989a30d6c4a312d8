#pragma once

#include <compare>
#include <cstdint>

namespace zuna {

// An instant, kept in UTC with microsecond precision.
struct DateTime {
    int64_t microsecondsSinceEpoch = 0;
    auto operator<=>(const DateTime&) const = default;
};

// A wall-clock time without a date. Values from the wire are kept as sent,
// even when out of range, so they round-trip unchanged.
struct TimeOfDay {
    int32_t hour = 0;
    int32_t minute = 0;
    auto operator<=>(const TimeOfDay&) const = default;
};

struct Duration {
    int64_t microseconds = 0;
    auto operator<=>(const Duration&) const = default;
};

}  // namespace zuna
