#pragma once

#include <optional>
#include <string_view>

#include "theme_lookup.h"

namespace zuna {

// The role that a theme colour name ("primary", "onSurfaceVariant", any
// letter case) reads, or nothing when the name is not a theme colour.
std::optional<ColorRole> themeColorRole(std::string_view name);

// The scheme's colour for the role, following the fallbacks for roles the
// scheme leaves unset (a container falls back to its base colour, the
// outlines to on-background, shadow and scrim to opaque black, ...).
std::optional<Color> resolveThemeColor(const ThemeLookup& theme, ColorRole role);

}  // namespace zuna
