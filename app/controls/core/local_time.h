#pragma once

#include <QDateTime>
#include <optional>

namespace zuna {

class Value;

// Date-times travel as instants; the pickers show and choose them in the
// machine's local time.

// A date-time value (or its ISO 8601 text) as the local date-time it names;
// nothing for other kinds.
std::optional<QDateTime> localDateTime(const Value& value);
// The instant a local date-time names, as a date-time value.
Value dateTimeValue(const QDateTime& local);

}  // namespace zuna
