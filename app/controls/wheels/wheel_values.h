#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

#include "controls/core/local_time.h"

namespace zuna {

class Control;
class Value;

// The program's numbers for a wheel, made safe to lay out and count with:
// a bad one is replaced and the replacement logged against the control.

// A length or ratio that must be above zero, and at most `most` (far
// beyond any screen, so that the wheel's geometry stays finite).
double positiveOr(const Control& control, std::string_view name, double value, double fallback,
                  double most = 1e5);
// A step of minutes or seconds: it must divide an hour's 60 evenly.
int intervalOr(const Control& control, std::string_view name, int64_t value);
// A value outside [low, high], brought into it.
int64_t clampLogged(const Control& control, std::string_view name, int64_t value, int64_t low,
                    int64_t high);
// Writes "<type>(<id>): <what>" to the debug log.
void logBadValue(const Control& control, std::string_view what);

// A minute or second as the wheels write it: "05".
QString twoDigits(int n);

}  // namespace zuna
