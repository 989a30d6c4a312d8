#pragma once

#include <optional>

#include "borders.h"
#include "color.h"
#include "enums.h"
#include "geometry.h"
#include "models/time_values.h"
#include "mouse_cursor.h"
#include "text_style.h"
#include "widget_state.h"

namespace zuna {

class Control;
class ThemeLookup;
class Value;

// A button's look per interaction state. An unset field leaves the theme's
// look for that aspect.
struct ButtonStyle {
    std::optional<WidgetStateValue<Color>> foregroundColor{};
    std::optional<WidgetStateValue<Color>> backgroundColor{};
    std::optional<WidgetStateValue<Color>> overlayColor{};
    std::optional<WidgetStateValue<Color>> shadowColor{};
    std::optional<WidgetStateValue<Color>> iconColor{};
    std::optional<WidgetStateValue<double>> elevation{};
    std::optional<WidgetStateValue<double>> iconSize{};
    std::optional<Duration> animationDuration{};
    std::optional<WidgetStateValue<EdgeInsets>> padding{};
    std::optional<WidgetStateValue<BorderSide>> side{};
    std::optional<WidgetStateValue<OutlinedBorder>> shape{};
    std::optional<Alignment> alignment{};
    std::optional<bool> enableFeedback{};
    std::optional<WidgetStateValue<TextStyle>> textStyle{};
    std::optional<VisualDensity> visualDensity{};
    std::optional<WidgetStateValue<MouseCursor>> mouseCursor{};
    std::optional<WidgetStateValue<Size>> fixedSize{};
    std::optional<WidgetStateValue<Size>> maximumSize{};
    std::optional<WidgetStateValue<Size>> minimumSize{};
};

// The control's own defaults: what a state-dependent entry of the record
// resolves to when no state and no "default" entry applies.
struct ButtonStyleDefaults {
    std::optional<Color> foregroundColor{};  // also the icon colour
    std::optional<Color> backgroundColor{};
    std::optional<Color> overlayColor{};
    std::optional<Color> shadowColor{};
    std::optional<double> elevation{};
    std::optional<EdgeInsets> padding{};
    std::optional<BorderSide> side{};
    std::optional<OutlinedBorder> shape{};
};

// A style record ("color", "bgcolor", "overlay_color", "shadow_color",
// "icon_color", "elevation", "icon_size", "animation_duration", "padding",
// "side", "shape", "alignment", "enable_feedback", "text_style",
// "visual_density", "mouse_cursor", "fixed_size", "maximum_size",
// "minimum_size"). Nothing for nil and other kinds.
std::optional<ButtonStyle> parseButtonStyle(const Value& value, const ThemeLookup* theme,
                                            const ButtonStyleDefaults& defaults = {});
// Reads the control's "style".
std::optional<ButtonStyle> getButtonStyle(const Control& control, const ThemeLookup* theme,
                                          const ButtonStyleDefaults& defaults = {});

}  // namespace zuna
