/*
 * Matches the title bar to the user's app theme by reading the AppsUseLightTheme value and setting
 * the dark-mode attribute through DWM.
 */
#include "window_theme.h"

#include <dwmapi.h>

namespace kovira::win32 {
namespace {

// DWMWA_USE_IMMERSIVE_DARK_MODE; older SDK headers do not name it.
constexpr DWORD kImmersiveDarkModeAttribute = 20;

}  // namespace

void applyWindowTheme(HWND window) {
    DWORD light = 1;
    DWORD size = sizeof(light);
    const LSTATUS status = RegGetValueW(
        HKEY_CURRENT_USER, L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
        L"AppsUseLightTheme", RRF_RT_REG_DWORD, nullptr, &light, &size);
    if (status != ERROR_SUCCESS) return;
    // A value of 0 means dark; any other value means light.
    const BOOL dark = light == 0;
    DwmSetWindowAttribute(window, kImmersiveDarkModeAttribute, &dark, sizeof(dark));
}

}  // namespace kovira::win32
