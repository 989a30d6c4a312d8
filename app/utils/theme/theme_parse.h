#pragma once

#include <optional>
#include <string_view>

#include "theme.h"
#include "utils/parsers/image_source.h"

namespace zuna {
class Control;
class Value;
}  // namespace zuna

namespace zuna::theme {

// The seed when a record names none: the primary blue of the Material
// Design palette.
inline constexpr Argb kDefaultSeed = 0xff2196f3;

// Builds a theme from a theme record (any value; a non-map is an empty
// record). Without a parent the theme starts afresh from "color_scheme_seed",
// "font_family", "use_material3" and the brightness; with one, the parent is
// the base and keeps its own brightness. Every other key overrides the base,
// with colour names resolved against the base. Assets are where decoration
// images are found. Raises ZunaError only for record values that the
// property parsers reject with an error (a gradient with a bad colour).
ThemePtr parseTheme(const Value& record, const AssetLocation& assets, Brightness brightness,
                    const ThemePtr& parent = nullptr);
ThemePtr getTheme(const Control& control, std::string_view key, const AssetLocation& assets,
                  Brightness brightness, const ThemePtr& parent = nullptr);

// The control's "theme_mode"; nothing when absent or unknown.
std::optional<ThemeMode> getThemeMode(const Control& control);

// The iOS-style theme for the same record.
CupertinoTheme parseCupertinoTheme(const Value& record, const AssetLocation& assets,
                                   Brightness brightness);

// The theme for the subtree of a control with its own "theme", "dark_theme"
// or "theme_mode", given the theme in force above it; null when the control
// has none of them and leaves the theme in force alone. With a mode the
// record starts afresh in that mode's brightness ("system" is the
// platform's); without one it adjusts the theme in force.
ThemePtr themeForSubtree(const Control& control, const ThemePtr& inForce,
                         Brightness platformBrightness, const AssetLocation& assets);

}  // namespace zuna::theme
