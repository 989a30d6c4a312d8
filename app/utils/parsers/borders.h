#pragma once

#include <optional>
#include <string_view>

#include "color.h"
#include "enums.h"
#include "geometry.h"
#include "widget_state.h"

namespace zuna {

class Control;
class ThemeLookup;
class Value;

struct BorderSide {
    Color color = Color::fromArgb(0xff000000);
    double width = 1.0;
    BorderStyle style = BorderStyle::Solid;
    double strokeAlign = -1.0;  // -1 inside the edge, 0 centred on it, 1 outside

    // No side at all: nothing is drawn and nothing is taken from the layout.
    static constexpr BorderSide none() {
        return {Color::fromArgb(0xff000000), 0, BorderStyle::None};
    }
    friend bool operator==(const BorderSide&, const BorderSide&) = default;
};

struct Border {
    BorderSide top = BorderSide::none();
    BorderSide right = BorderSide::none();
    BorderSide bottom = BorderSide::none();
    BorderSide left = BorderSide::none();
    friend bool operator==(const Border&, const Border&) = default;
};

// The outline of a shaped control (buttons, cards, chips, dialogs, ...).
struct OutlinedBorder {
    enum class Kind { RoundedRectangle, Stadium, Circle, BeveledRectangle, ContinuousRectangle };
    Kind kind = Kind::RoundedRectangle;
    BorderRadius radius{};  // the rectangle kinds only
    BorderSide side = BorderSide::none();
    double eccentricity = 0;  // the circle only
    friend bool operator==(const OutlinedBorder&, const OutlinedBorder&) = default;
};

// A record with "color" (sideColor when absent), "width" (1), "stroke_align"
// (-1) and "style" (solid). Nothing for nil or any other kind.
std::optional<BorderSide> parseBorderSide(const Value& value, const ThemeLookup* theme,
                                          Color sideColor = Color::fromArgb(0xff000000));
inline BorderSide parseBorderSide(const Value& value, const ThemeLookup* theme, Color sideColor,
                                  BorderSide defaultSide) {
    return parseBorderSide(value, theme, sideColor).value_or(defaultSide);
}
std::optional<BorderSide> getBorderSide(const Control& control, std::string_view name,
                                        const ThemeLookup* theme,
                                        Color sideColor = Color::fromArgb(0xff000000));

// A record with "top", "right", "bottom", "left" sides; a missing side is none.
std::optional<Border> parseBorder(const Value& value, const ThemeLookup* theme);
std::optional<Border> getBorder(const Control& control, std::string_view name,
                                const ThemeLookup* theme);

// A side or a state map of sides. A record with "width" or "color" is always
// one side; plain sides default to the theme's outline colour.
std::optional<WidgetStateValue<BorderSide>> parseWidgetStateBorderSide(
    const Value& value, const ThemeLookup* theme,
    std::optional<BorderSide> fallback = std::nullopt);
std::optional<WidgetStateValue<BorderSide>> getWidgetStateBorderSide(
    const Control& control, std::string_view name, const ThemeLookup* theme,
    std::optional<BorderSide> fallback = std::nullopt);

// A tagged record: "_type" roundedRectangle, stadium, circle,
// beveledRectangle or continuousRectangle (any case), with "side" (none) and
// "radius" (corner radii, zero) and, for the circle, "eccentricity" (0).
// Nothing for nil, other kinds and unknown tags.
std::optional<OutlinedBorder> parseOutlinedBorder(const Value& value, const ThemeLookup* theme);
inline std::optional<OutlinedBorder> parseShape(const Value& value, const ThemeLookup* theme) {
    return parseOutlinedBorder(value, theme);
}
std::optional<OutlinedBorder> getOutlinedBorder(const Control& control, std::string_view name,
                                                const ThemeLookup* theme);

std::optional<WidgetStateValue<OutlinedBorder>> parseWidgetStateOutlinedBorder(
    const Value& value, const ThemeLookup* theme,
    std::optional<OutlinedBorder> fallback = std::nullopt);
std::optional<WidgetStateValue<OutlinedBorder>> getWidgetStateOutlinedBorder(
    const Control& control, std::string_view name, const ThemeLookup* theme,
    std::optional<OutlinedBorder> fallback = std::nullopt);

}  // namespace zuna
