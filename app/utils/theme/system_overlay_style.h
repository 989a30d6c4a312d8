#pragma once

#include <optional>

#include "utils/parsers/color.h"
#include "utils/parsers/enums.h"

namespace zuna {
class ThemeLookup;
class Value;
}  // namespace zuna

namespace zuna::theme {

// How the system's status and navigation bars are drawn over the app.
struct SystemOverlayStyle {
    std::optional<Color> statusBarColor;
    std::optional<Color> systemNavigationBarColor;
    std::optional<Color> systemNavigationBarDividerColor;
    std::optional<bool> enforceSystemStatusBarContrast;
    std::optional<bool> enforceSystemNavigationBarContrast;
    Brightness systemNavigationBarIconBrightness;
    Brightness statusBarIconBrightness;
    Brightness statusBarBrightness;
};

// Icons default to the opposite of the theme's brightness so that they stay
// visible on the theme's bars; the bar itself defaults to the theme's.
SystemOverlayStyle parseSystemOverlayStyle(const Value& record, const ThemeLookup* colorsFrom,
                                           Brightness themeBrightness);

}  // namespace zuna::theme
