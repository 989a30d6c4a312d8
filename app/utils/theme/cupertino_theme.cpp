/*
 * Builds the iOS-style theme from a finished Material theme's scheme roles and scaffold colour.
 */
#include "cupertino_theme.h"

#include "theme.h"

namespace zuna::theme {

CupertinoTheme fixCupertinoTheme(const Theme& theme) {
    // Positional aggregate initialisation: the values must stay in CupertinoTheme's field order,
    // ending with applyThemeToAll.
    return {
        theme.brightness,
        theme.scheme(ColorRole::Primary),
        theme.scheme(ColorRole::OnPrimary),
        theme.color(ThemeColor::ScaffoldBackground),
        theme.scheme(ColorRole::Surface),
        theme.scheme(ColorRole::OnSurface),
        true,
    };
}

}  // namespace zuna::theme
