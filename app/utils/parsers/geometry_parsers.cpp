/*
 * Converts loosely typed property values into the geometry structs. Each parse function checks the
 * value's kind and builds the struct from a number, a record or a list, giving nothing for any
 * other kind, and each get function reads the control's named property and hands it to the
 * matching parser. Parsers build on one another: directional insets reuse the plain insets parser,
 * border radius reuses the radius parser, and offset lists reuse the offset parser. No state is
 * kept between calls.
 */
#include "geometry_parsers.h"

#include "models/value.h"
#include "numbers.h"
#include "record.h"

namespace zuna {

namespace {

// Reads one numeric field of a record through parseDouble; defaultValue, 0 unless given, is what
// parseDouble falls back to for a field it cannot read.
double number(const Value& record, std::string_view key, double defaultValue = 0) {
    return parseDouble(field(record, key), defaultValue);
}

}  // namespace

std::optional<EdgeInsets> parseEdgeInsets(const Value& value) {
    // The number form is tried first, so 8 gives {8, 8, 8, 8}.
    if (value.isNumber()) return EdgeInsets::all(value.asNumber());
    if (!value.isMap()) return std::nullopt;
    // Absent keys become 0, so {"top": 4} gives {0, 4, 0, 0}.
    return EdgeInsets{number(value, "left"), number(value, "top"), number(value, "right"),
                      number(value, "bottom")};
}

std::optional<EdgeInsets> getEdgeInsets(const Control& control, std::string_view name) {
    return parseEdgeInsets(propertyValue(control, name));
}

// The default applies only when the parser gives nothing; a record with none of the keys yields
// all zeros, not the default.
EdgeInsets getEdgeInsets(const Control& control, std::string_view name, EdgeInsets defaultValue) {
    return getEdgeInsets(control, name).value_or(defaultValue);
}

std::optional<EdgeInsetsDirectional> parseEdgeInsetsDirectional(const Value& value) {
    auto insets = parseEdgeInsets(value);
    if (!insets) return std::nullopt;
    // Left always becomes start and right always becomes end, whatever the reading direction.
    return EdgeInsetsDirectional{insets->left, insets->top, insets->right, insets->bottom};
}

std::optional<EdgeInsetsDirectional> getEdgeInsetsDirectional(const Control& control,
                                                              std::string_view name) {
    return parseEdgeInsetsDirectional(propertyValue(control, name));
}

std::optional<WidgetStateValue<EdgeInsets>> parseWidgetStateEdgeInsets(
    const Value& value, std::optional<EdgeInsets> fallback) {
    // A lambda is needed because parseEdgeInsets is overloaded, so its bare name cannot be passed
    // as a callable.
    return parseWidgetState<EdgeInsets>(
        value, [](const Value& v) { return parseEdgeInsets(v); }, fallback);
}

std::optional<WidgetStateValue<EdgeInsets>> getWidgetStatePadding(
    const Control& control, std::string_view name, std::optional<EdgeInsets> defaultPadding) {
    return parseWidgetStateEdgeInsets(propertyValue(control, name), defaultPadding);
}

std::optional<Alignment> parseAlignment(const Value& value) {
    // Only records are read; unlike insets, a bare number gives nothing.
    if (!value.isMap()) return std::nullopt;
    return Alignment{number(value, "x"), number(value, "y")};
}

std::optional<Alignment> getAlignment(const Control& control, std::string_view name) {
    return parseAlignment(propertyValue(control, name));
}

std::optional<Radius> parseRadius(const Value& value) {
    // Only numbers are read, so a record with x and y gives nothing and an elliptical radius
    // cannot be expressed.
    if (!value.isNumber()) return std::nullopt;
    return Radius::circular(value.asNumber());
}

std::optional<Radius> getRadius(const Control& control, std::string_view name) {
    return parseRadius(propertyValue(control, name));
}

std::optional<BorderRadius> parseBorderRadius(const Value& value) {
    // A number puts the same circular radius on every corner: 6 gives four corners of {6, 6}.
    if (auto r = parseRadius(value)) return BorderRadius::all(*r);
    if (!value.isMap()) return std::nullopt;
    auto corner = [&](std::string_view key) {
        // A corner that is not a number becomes a zero radius instead of failing the whole border
        // radius.
        return parseRadius(field(value, key)).value_or(Radius{});
    };
    return BorderRadius{corner("top_left"), corner("top_right"), corner("bottom_left"),
                        corner("bottom_right")};
}

std::optional<BorderRadius> getBorderRadius(const Control& control, std::string_view name) {
    return parseBorderRadius(propertyValue(control, name));
}

std::optional<BoxConstraints> parseBoxConstraints(const Value& value) {
    if (!value.isMap()) return std::nullopt;
    // The default-constructed constraints provide infinity for the max defaults, so {"min_width":
    // 10} gives width 10 to infinity and height 0 to infinity.
    const BoxConstraints unbounded;
    return BoxConstraints{
        number(value, "min_width"), number(value, "max_width", unbounded.maxWidth),
        number(value, "min_height"), number(value, "max_height", unbounded.maxHeight)};
}

std::optional<BoxConstraints> getBoxConstraints(const Control& control, std::string_view name) {
    return parseBoxConstraints(propertyValue(control, name));
}

std::optional<Size> parseSize(const Value& value) {
    // No defaults here, so an absent field stays visible and yields nothing rather than 0.
    auto width = parseDouble(field(value, "width"));
    auto height = parseDouble(field(value, "height"));
    if (!width || !height) return std::nullopt;
    return Size{*width, *height};
}

std::optional<Size> getSize(const Control& control, std::string_view name) {
    return parseSize(propertyValue(control, name));
}

std::optional<Offset> parseOffset(const Value& value) {
    // List form: [3, 4] gives {3, 4}; elements past the second are ignored, and a non-number in
    // either of the first two gives nothing.
    if (value.isList()) {
        const List& list = value.list();
        if (list.size() < 2 || !list[0].isNumber() || !list[1].isNumber()) return std::nullopt;
        return Offset{list[0].asNumber(), list[1].asNumber()};
    }
    if (!value.isMap()) return std::nullopt;
    return Offset{number(value, "x"), number(value, "y")};
}

std::optional<Offset> getOffset(const Control& control, std::string_view name) {
    return parseOffset(propertyValue(control, name));
}

std::optional<std::vector<Offset>> parseOffsetList(const Value& value) {
    if (!value.isList()) return std::nullopt;
    std::vector<Offset> out;
    for (const Value& element : value.list()) {
        // Elements that fail are skipped, so [[1, 2], "x", {"x": 5}] gives {1, 2} and {5, 0}; an
        // empty list gives an empty vector, not nothing.
        if (auto offset = parseOffset(element)) out.push_back(*offset);
    }
    return out;
}

std::optional<std::vector<Offset>> getOffsetList(const Control& control, std::string_view name) {
    return parseOffsetList(propertyValue(control, name));
}

}  // namespace zuna
