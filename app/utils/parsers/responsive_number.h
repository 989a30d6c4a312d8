#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "breakpoints.h"

namespace zuna {

class Control;
class Value;

// A number that depends on the width available: values by breakpoint name,
// in the order written; the name "" holds the value for every width.
struct ResponsiveNumber {
    std::vector<std::pair<std::string, double>> values;
};


// A map gives a value per breakpoint name (0 for entries that are not
// numbers); any other value is the value for every width. The default fills
// the "" entry when the value leaves it out.
ResponsiveNumber parseResponsiveNumber(const Value& value, double defaultValue);
ResponsiveNumber getResponsiveNumber(const Control& control, std::string_view name,
                                     double defaultValue);

// The value of the widest breakpoint that the width reaches, else the ""
// value. Raises ZunaError when neither exists.
double getBreakpointNumber(const ResponsiveNumber& number, const Breakpoints& breakpoints,
                           double width);

}  // namespace zuna
