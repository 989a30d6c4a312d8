/*
 * Wraps the generic widget-state parser for doubles, bools and sizes. Each entry point passes the
 * matching one-argument scalar parser as the per-value callback and forwards the optional
 * fallback. The get forms first read the control's property, through component wrappers, and then
 * parse it the same way.
 */
#include "state_scalars.h"

#include "geometry_parsers.h"
#include "numbers.h"
#include "record.h"

namespace zuna {

std::optional<WidgetStateValue<double>> parseWidgetStateDouble(const Value& value,
                                                               std::optional<double> fallback) {
    // The lambda selects the one-argument parseDouble, which returns an optional instead of taking
    // a default, so a value that is not a number yields no double for the state parser.
    return parseWidgetState<double>(
        value, [](const Value& v) { return parseDouble(v); }, fallback);
}

std::optional<WidgetStateValue<double>> getWidgetStateDouble(const Control& control,
                                                             std::string_view name,
                                                             std::optional<double> fallback) {
    // An absent property reaches the state parser as nil, together with the caller's fallback.
    return parseWidgetStateDouble(propertyValue(control, name), fallback);
}

std::optional<WidgetStateValue<bool>> parseWidgetStateBool(const Value& value,
                                                           std::optional<bool> fallback) {
    // Same shape as the double form, with parseBool as the per-value parser.
    return parseWidgetState<bool>(
        value, [](const Value& v) { return parseBool(v); }, fallback);
}

std::optional<WidgetStateValue<bool>> getWidgetStateBool(const Control& control,
                                                         std::string_view name,
                                                         std::optional<bool> fallback) {
    return parseWidgetStateBool(propertyValue(control, name), fallback);
}

std::optional<WidgetStateValue<Size>> parseWidgetStateSize(const Value& value,
                                                           std::optional<Size> fallback) {
    return parseWidgetState<Size>(
        value, [](const Value& v) { return parseSize(v); }, fallback);
}

}  // namespace zuna
