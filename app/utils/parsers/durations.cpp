/*
 * Converts numbers, duration values and records of unit fields into Duration microsecond counts.
 * Each product and sum is formed in __int128 and clamped into int64_t. parseWait then bounds the
 * result and hands it on as a timer delay in milliseconds.
 */
#include "durations.h"

#include <cstdint>
#include <limits>

#include "models/value.h"
#include "numbers.h"
#include "record.h"
#include "utils/error.h"

namespace zuna {

namespace {

// Indexed by the DurationUnit value, so the rows must keep the enum's order from microseconds to
// days.
constexpr int64_t kMicrosecondsPer[] = {
    1,               // microsecond
    1'000,           // millisecond
    1'000'000,       // second
    60'000'000,      // minute
    3'600'000'000,   // hour
    86'400'000'000,  // day
};

int64_t perUnit(DurationUnit unit) {
    return kMicrosecondsPer[static_cast<int>(unit)];
}

// The Python program's integers are unbounded; a wide sum then a clamp keeps
// absurd values from overflowing.
Duration clamped(__int128 microseconds) {
    constexpr __int128 lo = std::numeric_limits<int64_t>::min();
    constexpr __int128 hi = std::numeric_limits<int64_t>::max();
    return {static_cast<int64_t>(microseconds < lo ? lo : microseconds > hi ? hi : microseconds)};
}

}  // namespace

std::optional<Duration> parseDuration(const Value& value, DurationUnit unit) {
    // A bare number counts the given unit: 1500 with the default milliseconds is 1'500'000
    // microseconds.
    if (value.isNumber()) return clamped(__int128(parseInt(value, 0)) * perUnit(unit));
    if (value.kind() == Value::Kind::Duration) return value.duration();
    if (!value.isMap()) return std::nullopt;
    constexpr std::pair<std::string_view, DurationUnit> kParts[] = {
        {"days", DurationUnit::Days},
        {"hours", DurationUnit::Hours},
        {"minutes", DurationUnit::Minutes},
        {"seconds", DurationUnit::Seconds},
        {"milliseconds", DurationUnit::Milliseconds},
        {"microseconds", DurationUnit::Microseconds},
    };
    // Missing fields count 0, so {"seconds": 1, "milliseconds": 250} sums to 1'250'000.
    __int128 total = 0;
    for (const auto& [key, partUnit] : kParts) {
        total += __int128(parseInt(field(value, key), 0)) * perUnit(partUnit);
    }
    return clamped(total);
}

std::chrono::milliseconds parseWait(const Value& value, Duration fallback, std::string_view name) {
    const Duration wait = parseDuration(value).value_or(fallback);
    // Anything over ten minutes throws. The message turns the limit back into minutes: 600'000'000
    // / 60'000'000 = 10.
    if (wait > kLongestWait) {
        throw ZunaError("\"" + std::string(name) + "\" must be at most " +
                        std::to_string(kLongestWait.microseconds / 60'000'000) + " minutes");
    }
    // Negative waits become 0, and microseconds are truncated to whole milliseconds, so 1'999
    // gives 1.
    return std::chrono::milliseconds(std::max<int64_t>(0, wait.microseconds / 1000));
}

std::optional<Duration> getDuration(const Control& control, std::string_view name,
                                    DurationUnit unit) {
    return parseDuration(propertyValue(control, name), unit);
}

Duration getDuration(const Control& control, std::string_view name, Duration defaultValue,
                     DurationUnit unit) {
    return getDuration(control, name, unit).value_or(defaultValue);
}

}  // namespace zuna
