#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zuna {

class Control;
class Value;

// Scalars. Each parser returns nothing for a value it cannot use; the
// overload with a default returns the default instead.

// A float as is, an integer converted, "inf" (any case) as +infinity, any
// other value's text parsed as a floating-point literal.
std::optional<double> parseDouble(const Value& value);
inline double parseDouble(const Value& value, double defaultValue) {
    return parseDouble(value).value_or(defaultValue);
}

// An integer as is, a float truncated toward zero, any other value's text
// parsed as a decimal integer (so "3.5" is not an integer).
std::optional<int64_t> parseInt(const Value& value);
inline int64_t parseInt(const Value& value, int64_t defaultValue) {
    return parseInt(value).value_or(defaultValue);
}

// A bool as is; any other non-nil value is true exactly when its text,
// lower-cased, is "true". Only nil gives nothing.
std::optional<bool> parseBool(const Value& value);
inline bool parseBool(const Value& value, bool defaultValue) {
    return parseBool(value).value_or(defaultValue);
}

// The nearest integer within [low, high]; NaN gives low. A double outside
// int's range converted as it is would be undefined behaviour, and the
// program's numbers reach such conversions (font sizes, window pixels).
int roundedInt(double value, int low, int high);

// A length in logical pixels from the program, fit to lay out with: the
// fallback when it is missing, negative or not a number, at most `most`.
double lengthOr(std::optional<double> value, double fallback, double most = 1e5);
// The control's own length, else the theme's, else the fallback.
inline double lengthOr(const std::optional<double>& own, const std::optional<double>& themed, double fallback) {
    return lengthOr(own ? own : themed, fallback);
}

std::optional<double> getDouble(const Control& control, std::string_view name);
double getDouble(const Control& control, std::string_view name, double defaultValue);
std::optional<int64_t> getInt(const Control& control, std::string_view name);
int64_t getInt(const Control& control, std::string_view name, int64_t defaultValue);
std::optional<bool> getBool(const Control& control, std::string_view name);
bool getBool(const Control& control, std::string_view name, bool defaultValue);

}  // namespace zuna
