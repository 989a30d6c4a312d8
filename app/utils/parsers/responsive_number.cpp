/*
 * Builds a ResponsiveNumber from a property value and resolves it against named breakpoints for a
 * given width. Parsing always leaves an entry named "", so a parsed number always resolves. At
 * lookup, a named entry whose breakpoint the width reaches replaces the "" value, and the largest
 * minimum width wins.
 */
#include "responsive_number.h"

#include <optional>

#include "models/value.h"
#include "numbers.h"
#include "record.h"
#include "utils/error.h"

namespace zuna {

namespace {

const double* valueOf(const ResponsiveNumber& number, std::string_view name) {
    for (const auto& [key, value] : number.values) {
        if (key == name) return &value;
    }
    return nullptr;
}

// Used only for the error message: the entries shown as their map form.
std::string describe(const ResponsiveNumber& number) {
    Map map;
    for (const auto& [key, value] : number.values)
        map.set(Value(key), Value(value));
    return Value(std::move(map)).toString();
}

}  // namespace

ResponsiveNumber parseResponsiveNumber(const Value& value, double defaultValue) {
    ResponsiveNumber number;
    if (value.isMap()) {
        for (const auto& [key, v] : value.map())
            number.values.emplace_back(textOf(key), parseDouble(v, 0));
    } else if (auto single = parseDouble(value)) {
        number.values.emplace_back("", *single);
    }
    // Example: {"md": 12} with default 0 becomes [("md", 12), ("", 0)], while {"": 3} stays as it
    // is and the default is not added.
    if (!valueOf(number, "")) number.values.emplace_back("", defaultValue);
    return number;
}

ResponsiveNumber getResponsiveNumber(const Control& control, std::string_view name,
                                     double defaultValue) {
    return parseResponsiveNumber(propertyValue(control, name), defaultValue);
}

double getBreakpointNumber(const ResponsiveNumber& number, const Breakpoints& breakpoints,
                           double width) {
    const double* result = valueOf(number, "");
    double bestMinWidth = 0;
    for (const auto& [name, value] : number.values) {
        if (name.empty()) continue;
        for (const auto& [breakpoint, minWidth] : breakpoints) {
            // bestMinWidth starts at 0, so a breakpoint with a negative minimum width never wins.
            // Ties go to the later entry because of >=. With sm at 0, md at 600 and width 700, md
            // wins.
            if (breakpoint == name && minWidth <= width && minWidth >= bestMinWidth) {
                bestMinWidth = minWidth;
                result = &value;
            }
        }
    }
    // Reached only for a number that has neither a "" entry nor a reached breakpoint, which
    // parseResponsiveNumber never produces.
    if (!result) {
        throw ZunaError("Responsive number not found for width=" + Value(width).toString() + ": " +
                        describe(number));
    }
    return *result;
}

}  // namespace zuna
