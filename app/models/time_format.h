#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "time_values.h"

namespace zuna {

// "2024-01-02T03:04:05.000+00:00": UTC, milliseconds always, microseconds
// only when non-zero. Years outside 0..9999 are written with a sign and six digits.
std::string formatDateTime(DateTime value);

// ISO 8601: extended or basic form, 'T' or a space between date and time,
// optional seconds and fraction, and "Z", an offset or no zone (local time).
std::optional<DateTime> parseDateTime(std::string_view text);

// "9:5" — the wire form: hour and minute in plain decimal.
std::string formatTimeOfDay(TimeOfDay value);

// "0:00:01.500000" — hours, minutes, seconds and microseconds.
std::string formatDuration(Duration value);

}  // namespace zuna
