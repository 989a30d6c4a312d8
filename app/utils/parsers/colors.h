#pragma once

#include <optional>
#include <string_view>

#include "color.h"
#include "widget_state.h"

namespace zuna {

class Control;
class ThemeLookup;
class Value;

// A colour text: "#rgb", "#argb", "#rrggbb", "#aarrggbb", the same after
// "0x", or a colour name ("primary", "white54", "blue200", "systemgrey3",
// "redaccent100"), optionally followed by "," and an opacity that replaces the
// alpha ("red,0.5"). Theme colour names are tried first when a theme is given.
// Nothing when the text names no colour.
std::optional<Color> colorFromString(std::string_view text, const ThemeLookup* theme);

// A text value (any other value by its text form); nothing for nil, empty
// text or an unknown colour.
std::optional<Color> parseColor(const Value& value, const ThemeLookup* theme = nullptr);
inline Color parseColor(const Value& value, const ThemeLookup* theme, Color defaultValue) {
    return parseColor(value, theme).value_or(defaultValue);
}

std::optional<Color> getColor(const Control& control, std::string_view name,
                              const ThemeLookup* theme = nullptr);
Color getColor(const Control& control, std::string_view name, const ThemeLookup* theme,
               Color defaultValue);

// A colour, or a state map of colours ({"hovered": "red", "": "blue"}).
// Nothing for nil; fallback is what resolving gives when no entry applies.
std::optional<WidgetStateValue<Color>> parseWidgetStateColor(
    const Value& value, const ThemeLookup* theme, std::optional<Color> fallback = std::nullopt);
std::optional<WidgetStateValue<Color>> getWidgetStateColor(
    const Control& control, std::string_view name, const ThemeLookup* theme,
    std::optional<Color> fallback = std::nullopt);

}  // namespace zuna
