/*
 * Turns program values into numbers and bools: number kinds are taken directly, others go through
 * textOf and a whole-text parse. Get functions read a control property first, and the default
 * overloads replace nothing with the default. roundedInt and lengthOr bound results for layout.
 */
#include "numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "models/value.h"
#include "record.h"

namespace zuna {

namespace {

// The whole text must be the number: "12px" is not 12.
template <typename T>
std::optional<T> parseWhole(std::string_view text, auto... format) {
    // One leading '+' is dropped because from_chars rejects it; " +3 " gives 3, while "++3" still
    // fails.
    text = trimAscii(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T result{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), result, format...);
    // ec is also set on overflow, so "1e999" gives nothing; the end check rejects trailing text
    // such as "12px".
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return result;
}

}  // namespace

std::optional<double> parseDouble(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Nil:
            return std::nullopt;
        case Value::Kind::Double:
        case Value::Kind::Int:
            return value.asNumber();
        default:
            break;
    }
    const std::string text = textOf(value);
    if (equalsIgnoreCase(text, "inf")) return std::numeric_limits<double>::infinity();
    return parseWhole<double>(text, std::chars_format::general);
}

std::optional<int64_t> parseInt(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Nil:
            return std::nullopt;
        case Value::Kind::Int:
            return value.asInt();
        case Value::Kind::Double: {
            // Truncation goes toward zero: -2.7 becomes -2.
            const double d = std::trunc(value.asDouble());
            // Out of range (and NaN) cannot be an integer; converting would be undefined.
            if (!(d >= -9.2233720368547758e18 && d < 9.2233720368547758e18)) return std::nullopt;
            return static_cast<int64_t>(d);
        }
        default:
            return parseWhole<int64_t>(textOf(value));
    }
}

std::optional<bool> parseBool(const Value& value) {
    if (value.isNil()) return std::nullopt;
    if (value.isBool()) return value.asBool();
    // Texts such as "yes" or "1" give false, not nothing.
    return equalsIgnoreCase(textOf(value), "true");
}

std::optional<double> getDouble(const Control& control, std::string_view name) {
    return parseDouble(propertyValue(control, name));
}
double getDouble(const Control& control, std::string_view name, double defaultValue) {
    return getDouble(control, name).value_or(defaultValue);
}
std::optional<int64_t> getInt(const Control& control, std::string_view name) {
    return parseInt(propertyValue(control, name));
}
int64_t getInt(const Control& control, std::string_view name, int64_t defaultValue) {
    return getInt(control, name).value_or(defaultValue);
}
std::optional<bool> getBool(const Control& control, std::string_view name) {
    return parseBool(propertyValue(control, name));
}
bool getBool(const Control& control, std::string_view name, bool defaultValue) {
    return getBool(control, name).value_or(defaultValue);
}

int roundedInt(double value, int low, int high) {
    // NaN is handled first because clamp would pass it through and lround has no integer for it;
    // roundedInt(2.5, 0, 10) is 3 and roundedInt(1e12, 0, 100) is 100.
    if (std::isnan(value)) return low;
    return int(std::lround(std::clamp(value, double(low), double(high))));
}

double lengthOr(std::optional<double> value, double fallback, double most) {
    // -5 and NaN give the fallback; 2e6 and +infinity become most, 1e5 by default.
    if (!value || std::isnan(*value) || *value < 0) return fallback;
    return std::min(*value, most);
}

}  // namespace zuna
