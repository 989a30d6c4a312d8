#pragma once

#include "utils/parsers/color.h"
#include "utils/parsers/enums.h"

namespace zuna::theme {

struct Theme;

// The theme of the iOS-style controls, derived from the Material theme so
// that both families of controls agree.
struct CupertinoTheme {
    Brightness brightness = Brightness::Light;
    Color primaryColor;
    Color primaryContrastingColor;
    Color scaffoldBgcolor;
    Color barBgcolor;
    Color navTitleTextColor;
    bool applyThemeToAll = true;  // iOS-style controls follow it, not their own defaults

    friend bool operator==(const CupertinoTheme&, const CupertinoTheme&) = default;
};

// The iOS-style theme for a finished Material theme: accents from the
// scheme's primary, bars in the surface colour with on-surface titles, the
// scaffold's background, applied to every iOS-style control.
CupertinoTheme fixCupertinoTheme(const Theme& theme);

}  // namespace zuna::theme
