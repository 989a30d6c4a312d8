/*
 * Parses borders from property values: single sides, four-sided borders, shaped outlines, and
 * state maps of sides or of outlines, resolving colours through an optional theme. Each get
 * function reads the control's named property and hands it to its parse function. The state-map
 * parsers pass a per-entry parser to parseWidgetState, and an outlined border takes its kind from
 * the position of its "_type" tag in a fixed list of names.
 */
#include "borders.h"

#include "colors.h"
#include "geometry_parsers.h"
#include "models/value.h"
#include "numbers.h"
#include "parse_enum.h"
#include "record.h"
#include "theme_colors.h"

namespace zuna {

namespace {

// The side colour used when there is no theme, the theme has no outline colour, or a border or
// outline side gives no colour.
constexpr Color kBlack = Color::fromArgb(0xff000000);

Color outlineColor(const ThemeLookup* theme) {
    // A null theme is allowed and skips the theme look-up.
    if (!theme) return kBlack;
    return resolveThemeColor(*theme, ColorRole::Outline).value_or(kBlack);
}

// Passed to parseWidgetState to tell a single side record from a map keyed by states.
bool isOneSide(const Map& map) {
    return map.contains("width") || map.contains("color");
}

}  // namespace

std::optional<BorderSide> parseBorderSide(const Value& value, const ThemeLookup* theme,
                                          Color sideColor) {
    if (!value.isMap()) return std::nullopt;
    // Any map gives a side, even an empty one, with each absent key taking its default.
    return BorderSide{
        parseColor(field(value, "color"), theme, sideColor),
        parseDouble(field(value, "width"), 1.0),
        parseEnum(field(value, "style"), BorderStyle::Solid),
        parseDouble(field(value, "stroke_align"), -1.0),
    };
}

std::optional<BorderSide> getBorderSide(const Control& control, std::string_view name,
                                        const ThemeLookup* theme, Color sideColor) {
    return parseBorderSide(propertyValue(control, name), theme, sideColor);
}

std::optional<Border> parseBorder(const Value& value, const ThemeLookup* theme) {
    if (!value.isMap()) return std::nullopt;
    auto side = [&](std::string_view key) {
        // A missing or non-map side becomes none instead of failing the whole border, and its
        // default colour is black, not the theme's outline.
        return parseBorderSide(field(value, key), theme, kBlack, BorderSide::none());
    };
    // The order top, right, bottom, left follows Border's members, which this brace initialisation
    // fills in turn.
    return Border{side("top"), side("right"), side("bottom"), side("left")};
}

std::optional<Border> getBorder(const Control& control, std::string_view name,
                                const ThemeLookup* theme) {
    return parseBorder(propertyValue(control, name), theme);
}

std::optional<WidgetStateValue<BorderSide>> parseWidgetStateBorderSide(
    const Value& value, const ThemeLookup* theme, std::optional<BorderSide> fallback) {
    // Resolved once, before the lambda, so every state entry of a state map shares the same
    // default colour.
    const Color sideColor = outlineColor(theme);
    return parseWidgetState<BorderSide>(
        value, [&](const Value& v) { return parseBorderSide(v, theme, sideColor); }, fallback,
        isOneSide);
}

std::optional<WidgetStateValue<BorderSide>> getWidgetStateBorderSide(
    const Control& control, std::string_view name, const ThemeLookup* theme,
    std::optional<BorderSide> fallback) {
    return parseWidgetStateBorderSide(propertyValue(control, name), theme, fallback);
}

std::optional<OutlinedBorder> parseOutlinedBorder(const Value& value, const ThemeLookup* theme) {
    if (!value.isMap()) return std::nullopt;
    constexpr std::string_view kKinds[] = {"roundedRectangle", "stadium", "circle",
                                           "beveledRectangle", "continuousRectangle"};
    // The names must stay in the order of OutlinedBorder::Kind, because the index found here is
    // cast straight to that enum.
    auto kind = enumIndex(kKinds, field(value, "_type"));
    if (!kind) return std::nullopt;
    OutlinedBorder shape;
    shape.kind = static_cast<OutlinedBorder::Kind>(*kind);
    // An absent side is none, and a side without "color" is black, not the theme's outline colour.
    shape.side = parseBorderSide(field(value, "side"), theme, kBlack, BorderSide::none());
    // Stadium and circle take their corners from the size they are given.
    if (shape.kind != OutlinedBorder::Kind::Stadium && shape.kind != OutlinedBorder::Kind::Circle) {
        shape.radius = parseBorderRadius(field(value, "radius"), BorderRadius{});
    }
    // Other kinds keep eccentricity 0 and stadium and circle keep a zero radius, so equality
    // between shapes of one kind compares only what was read.
    if (shape.kind == OutlinedBorder::Kind::Circle) {
        shape.eccentricity = parseDouble(field(value, "eccentricity"), 0.0);
    }
    return shape;
}

std::optional<OutlinedBorder> getOutlinedBorder(const Control& control, std::string_view name,
                                                const ThemeLookup* theme) {
    return parseOutlinedBorder(propertyValue(control, name), theme);
}

std::optional<WidgetStateValue<OutlinedBorder>> parseWidgetStateOutlinedBorder(
    const Value& value, const ThemeLookup* theme, std::optional<OutlinedBorder> fallback) {
    // No one-side test is passed here, unlike for sides, so parseWidgetState gets no way to tell a
    // single outline record from a state map.
    return parseWidgetState<OutlinedBorder>(
        value, [&](const Value& v) { return parseOutlinedBorder(v, theme); }, fallback);
}

std::optional<WidgetStateValue<OutlinedBorder>> getWidgetStateOutlinedBorder(
    const Control& control, std::string_view name, const ThemeLookup* theme,
    std::optional<OutlinedBorder> fallback) {
    return parseWidgetStateOutlinedBorder(propertyValue(control, name), theme, fallback);
}

}  // namespace zuna
