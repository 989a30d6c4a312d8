/*
 * Checks numbers given for a wheel and replaces a bad one with a fallback or a limit. Each
 * replacement is logged as "<type>(<id>): <what>", but only while the debug log is on; twoDigits
 * pads the numbers shown on minute and second rows.
 */
#include "wheel_values.h"

#include <cmath>
#include <string>

#include "models/control.h"
#include "models/time_format.h"
#include "models/value.h"
#include "utils/debug_log.h"

namespace zuna {

void logBadValue(const Control& control, std::string_view what) {
    // Returns first, so the message strings are built only when logging is on.
    if (!DebugLog::enabled()) return;
    debugLog(std::string(control.type()) + "(" + std::to_string(control.id()) +
             "): " + std::string(what));
}

double positiveOr(const Control& control, std::string_view name, double value, double fallback,
                  double most) {
    if (std::isfinite(value) && value > 0 && value <= most) return value;
    // Positive infinity lands here and becomes `most`. NaN, zero and negatives fall through to the
    // fallback, because every comparison with NaN is false.
    if (value > most) {
        logBadValue(control, std::string(name) + " " + Value(value).toString() +
                                 " is too large; using " + Value(most).toString());
        return most;
    }
    logBadValue(control, std::string(name) + " must be above 0, not " + Value(value).toString() +
                             "; using " + Value(fallback).toString());
    return fallback;
}

int intervalOr(const Control& control, std::string_view name, int64_t value) {
    // Accepts 1, 2, 3, 4, 5, 6, 10, 12, 15, 20, 30 and 60. The range test runs first, so `60 %
    // value` never divides by zero.
    if (value >= 1 && value <= 60 && 60 % value == 0) return int(value);
    logBadValue(control,
                std::string(name) + " must divide 60, not " + std::to_string(value) + "; using 1");
    return 1;
}

int64_t clampLogged(const Control& control, std::string_view name, int64_t value, int64_t low,
                    int64_t high) {
    if (value >= low && value <= high) return value;
    // Example: 25 checked against 0..23 becomes 23, and -3 becomes 0.
    const int64_t clamped = value < low ? low : high;
    logBadValue(control, std::string(name) + " " + std::to_string(value) + " is outside " +
                             std::to_string(low) + ".." + std::to_string(high) + "; using " +
                             std::to_string(clamped));
    return clamped;
}

QString twoDigits(int n) {
    // Pads to a width of two with zeros, so 5 gives "05"; wider numbers are not cut.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace zuna
