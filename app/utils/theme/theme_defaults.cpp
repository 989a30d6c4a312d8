/*
 * Builds a complete Theme from a colour scheme: general colours taken from scheme roles or from
 * on-surface state layers, both text themes from the type scale, a shared empty component set, and
 * the iOS-style theme. It also maps each general colour to its record key. The steps run in a
 * fixed order because later ones read what earlier ones set on the theme.
 */
#include "component_themes.h"
#include "theme.h"

namespace zuna::theme {
namespace {

using R = ColorRole;

// Indexed by ThemeColor, so the entries follow that enum's order. The last entry is empty because
// Shadow has no record key.
constexpr std::string_view kColorKeys[] = {
    "splash_color",
    "highlight_color",
    "hover_color",
    "focus_color",
    "unselected_control_color",
    "disabled_color",
    "canvas_color",
    "scaffold_bgcolor",
    "card_bgcolor",
    "divider_color",
    "hint_color",
    "secondary_header_color",
    "",
};
static_assert(std::size(kColorKeys) == kThemeColorCount);

// Material Design 3 state layers: the content colour at a fixed opacity.
constexpr double kHoverOpacity = 0.08;
constexpr double kFocusOpacity = 0.10;
constexpr double kPressOpacity = 0.10;
constexpr double kDisabledOpacity = 0.38;

}  // namespace

std::string_view themeColorKey(ThemeColor which) {
    return kColorKeys[size_t(which)];
}

std::shared_ptr<Theme> themeFromScheme(const ColorScheme& scheme,
                                       const std::optional<std::string>& fontFamily,
                                       bool useMaterial3) {
    auto theme = std::make_shared<Theme>();
    theme->brightness = scheme.brightness;
    theme->useMaterial3 = useMaterial3;
    theme->fontFamily = fontFamily;
    theme->colorScheme = scheme;

    // Reads the scheme already stored on the theme, so it has to come after colorScheme is set.
    auto role = [&](R r) { return theme->scheme(r); };
    const Color onSurface = role(R::OnSurface);
    auto set = [&](ThemeColor which, Color c) { theme->colors[size_t(which)] = c; };
    set(ThemeColor::Splash, onSurface.withAlpha(kPressOpacity));
    set(ThemeColor::Highlight, onSurface.withAlpha(kPressOpacity));
    set(ThemeColor::Hover, onSurface.withAlpha(kHoverOpacity));
    set(ThemeColor::Focus, onSurface.withAlpha(kFocusOpacity));
    set(ThemeColor::UnselectedControl, role(R::OnSurfaceVariant));
    set(ThemeColor::Disabled, onSurface.withAlpha(kDisabledOpacity));
    set(ThemeColor::Canvas, role(R::Surface));
    set(ThemeColor::ScaffoldBackground, role(R::Surface));
    set(ThemeColor::CardBackground, role(R::SurfaceContainerLow));
    set(ThemeColor::Divider, role(R::OutlineVariant));
    set(ThemeColor::Hint, role(R::OnSurfaceVariant));
    set(ThemeColor::SecondaryHeader, role(R::SecondaryContainer));
    set(ThemeColor::Shadow, role(R::Shadow));

    theme->textTheme = materialTextTheme(onSurface, fontFamily);
    theme->primaryTextTheme = materialTextTheme(role(R::OnPrimary), fontFamily);
    // Most themes override no component; they share one empty set.
    static const auto noOverrides = std::make_shared<const ComponentThemes>();
    theme->components = noOverrides;
    // Runs last, after the colours and text themes are filled, because it is passed the theme
    // built so far.
    theme->cupertino = fixCupertinoTheme(*theme);
    return theme;
}

}  // namespace zuna::theme
