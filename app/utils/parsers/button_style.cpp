/*
 * Builds a ButtonStyle from a style record: each key is fetched with field and handed to its
 * colour, number, geometry, text-style, cursor or size parser, and the ButtonStyleDefaults fill
 * the fallbacks of the state-dependent entries that have one.
 */
#include "button_style.h"

#include "colors.h"
#include "durations.h"
#include "geometry_parsers.h"
#include "models/value.h"
#include "numbers.h"
#include "parse_enum.h"
#include "record.h"
#include "state_scalars.h"

namespace zuna {

std::optional<ButtonStyle> parseButtonStyle(const Value& value, const ThemeLookup* theme,
                                            const ButtonStyleDefaults& defaults) {
    // A nil or non-map style gives nothing at all, so every aspect is left to the theme.
    if (!value.isMap()) return std::nullopt;
    // Returns the field by reference, so no Value is copied for each of the nineteen keys.
    auto get = [&](std::string_view key) -> const Value& { return field(value, key); };
    ButtonStyle s;
    s.foregroundColor = parseWidgetStateColor(get("color"), theme, defaults.foregroundColor);
    s.backgroundColor = parseWidgetStateColor(get("bgcolor"), theme, defaults.backgroundColor);
    s.overlayColor = parseWidgetStateColor(get("overlay_color"), theme, defaults.overlayColor);
    s.shadowColor = parseWidgetStateColor(get("shadow_color"), theme, defaults.shadowColor);
    // ButtonStyleDefaults has no icon colour of its own, so the icon falls back to the foreground
    // default.
    s.iconColor = parseWidgetStateColor(get("icon_color"), theme, defaults.foregroundColor);
    s.elevation = parseWidgetStateDouble(get("elevation"), defaults.elevation);
    // Icon size, text style, mouse cursor and the three sizes take no control defaults; their
    // state maps fall back only to what the record itself gives.
    s.iconSize = parseWidgetStateDouble(get("icon_size"));
    s.animationDuration = parseDuration(get("animation_duration"));
    s.padding = parseWidgetStateEdgeInsets(get("padding"), defaults.padding);
    s.side = parseWidgetStateBorderSide(get("side"), theme, defaults.side);
    s.shape = parseWidgetStateOutlinedBorder(get("shape"), theme, defaults.shape);
    s.alignment = parseAlignment(get("alignment"));
    s.enableFeedback = parseBool(get("enable_feedback"));
    s.textStyle = parseWidgetStateTextStyle(get("text_style"), theme);
    s.visualDensity = parseEnum<VisualDensity>(get("visual_density"));
    s.mouseCursor = parseWidgetStateMouseCursor(get("mouse_cursor"));
    s.fixedSize = parseWidgetStateSize(get("fixed_size"));
    s.maximumSize = parseWidgetStateSize(get("maximum_size"));
    s.minimumSize = parseWidgetStateSize(get("minimum_size"));
    return s;
}

std::optional<ButtonStyle> getButtonStyle(const Control& control, const ThemeLookup* theme,
                                          const ButtonStyleDefaults& defaults) {
    return parseButtonStyle(propertyValue(control, "style"), theme, defaults);
}

}  // namespace zuna
