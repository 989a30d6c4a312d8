#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "geometry.h"
#include "widget_state.h"

namespace zuna {

class Control;
class Value;

// Each parser gives nothing for nil and for a value of a kind it does not
// read; the overloads with a default return the default instead.

// A number is the same inset on all sides; a record has "left", "top",
// "right", "bottom" (0 when absent). Also the padding and margin parser.
std::optional<EdgeInsets> parseEdgeInsets(const Value& value);
inline EdgeInsets parseEdgeInsets(const Value& value, EdgeInsets defaultValue) {
    return parseEdgeInsets(value).value_or(defaultValue);
}
std::optional<EdgeInsets> getEdgeInsets(const Control& control, std::string_view name);
EdgeInsets getEdgeInsets(const Control& control, std::string_view name, EdgeInsets defaultValue);

// The same keys; left is start and right is end.
std::optional<EdgeInsetsDirectional> parseEdgeInsetsDirectional(const Value& value);
std::optional<EdgeInsetsDirectional> getEdgeInsetsDirectional(const Control& control,
                                                              std::string_view name);

// Insets or a state map of insets; fallback applies when no entry does.
std::optional<WidgetStateValue<EdgeInsets>> parseWidgetStateEdgeInsets(
    const Value& value, std::optional<EdgeInsets> fallback = std::nullopt);
std::optional<WidgetStateValue<EdgeInsets>> getWidgetStatePadding(
    const Control& control, std::string_view name,
    std::optional<EdgeInsets> defaultPadding = std::nullopt);

// A record with "x" and "y" (0 when absent).
std::optional<Alignment> parseAlignment(const Value& value);
inline Alignment parseAlignment(const Value& value, Alignment defaultValue) {
    return parseAlignment(value).value_or(defaultValue);
}
std::optional<Alignment> getAlignment(const Control& control, std::string_view name);

// A number is a circular radius of that size.
std::optional<Radius> parseRadius(const Value& value);
std::optional<Radius> getRadius(const Control& control, std::string_view name);

// A number is that radius on every corner; a record has "top_left",
// "top_right", "bottom_left", "bottom_right" (zero when absent).
std::optional<BorderRadius> parseBorderRadius(const Value& value);
inline BorderRadius parseBorderRadius(const Value& value, BorderRadius defaultValue) {
    return parseBorderRadius(value).value_or(defaultValue);
}
std::optional<BorderRadius> getBorderRadius(const Control& control, std::string_view name);

// A record with "min_width", "min_height" (0) and "max_width", "max_height"
// (unbounded).
std::optional<BoxConstraints> parseBoxConstraints(const Value& value);
std::optional<BoxConstraints> getBoxConstraints(const Control& control, std::string_view name);

// A record with both "width" and "height"; nothing when either is missing.
std::optional<Size> parseSize(const Value& value);
std::optional<Size> getSize(const Control& control, std::string_view name);

// A list of at least two numbers ([x, y]) or a record with "x", "y" (0 when absent).
std::optional<Offset> parseOffset(const Value& value);
inline Offset parseOffset(const Value& value, Offset defaultValue) {
    return parseOffset(value).value_or(defaultValue);
}
std::optional<Offset> getOffset(const Control& control, std::string_view name);

// A list of offsets; elements that are not offsets are left out.
std::optional<std::vector<Offset>> parseOffsetList(const Value& value);
std::optional<std::vector<Offset>> getOffsetList(const Control& control, std::string_view name);

}  // namespace zuna
