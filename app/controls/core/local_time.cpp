/*
 * Converts between date-time values, counted in microseconds since the epoch, and local QDateTime,
 * counted in milliseconds.
 */
#include "local_time.h"

#include "models/time_format.h"
#include "models/value.h"

namespace zuna {

std::optional<QDateTime> localDateTime(const Value& value) {
    std::optional<DateTime> instant;
    if (value.kind() == Value::Kind::DateTime) instant = value.dateTime();
    if (value.isText()) instant = parseDateTime(value.text());
    if (!instant) return std::nullopt;
    // Dividing by 1000 drops the sub-millisecond part.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(instant->microsecondsSinceEpoch / 1000, Qt::LocalTime);
    if (!local.isValid()) return std::nullopt;
    return local;
}

Value dateTimeValue(const QDateTime& local) {
    return Value(DateTime{local.toMSecsSinceEpoch() * 1000});
}

}  // namespace zuna
