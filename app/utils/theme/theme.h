#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "color_scheme.h"
#include "cupertino_theme.h"
#include "page_transitions.h"
#include "system_overlay_style.h"
#include "text_theme.h"
#include "utils/parsers/color.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/theme_lookup.h"

namespace zuna::theme {

struct ComponentThemes;

// The theme's general colours, besides the colour scheme.
enum class ThemeColor : uint8_t {
    Splash,
    Highlight,
    Hover,
    Focus,
    UnselectedControl,
    Disabled,
    Canvas,
    ScaffoldBackground,
    CardBackground,
    Divider,
    Hint,
    SecondaryHeader,
    Shadow,
};
inline constexpr int kThemeColorCount = int(ThemeColor::Shadow) + 1;

// The theme that controls read their defaults from: built from a theme
// record (theme_parse.h), immutable, shared by every element under it.
struct Theme final : ThemeLookup {
    Brightness brightness = Brightness::Light;
    bool useMaterial3 = true;
    std::optional<std::string> fontFamily;
    ColorScheme colorScheme;
    std::array<Color, kThemeColorCount> colors{};
    TextTheme textTheme{};
    TextTheme primaryTextTheme{};  // for text on the primary colour
    VisualDensity visualDensity = VisualDensity::AdaptivePlatformDensity;
    PageTransitions pageTransitions;
    std::optional<SystemOverlayStyle> systemOverlayStyle;
    std::shared_ptr<const ComponentThemes> components;  // never null
    CupertinoTheme cupertino;

    Color color(ThemeColor which) const { return colors[size_t(which)]; }
    Color scheme(ColorRole role) const { return Color::fromArgb(colorScheme[role]); }
    const TextStyle& textStyle(TextThemeSlot slot) const { return textTheme[size_t(slot)]; }

    std::optional<Color> schemeColor(ColorRole role) const override { return scheme(role); }
    const TextStyle* textThemeStyle(TextThemeSlot slot) const override {
        return &textTheme[size_t(slot)];
    }
};

using ThemePtr = std::shared_ptr<const Theme>;

// A theme that starts afresh from a complete colour scheme: general colours,
// type scale and iOS-style theme derived from it by the Material Design 3
// guidelines, no component overrides.
std::shared_ptr<Theme> themeFromScheme(const ColorScheme& scheme,
                                       const std::optional<std::string>& fontFamily,
                                       bool useMaterial3);

// The record key of a general colour ("scaffold_bgcolor"); empty for the
// shadow colour, which follows the colour scheme.
std::string_view themeColorKey(ThemeColor which);

}  // namespace zuna::theme
