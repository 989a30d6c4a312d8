#pragma once

#include <windows.h>

namespace kovira::win32 {

// Dark title bar when the user's apps use the dark theme; left alone when
// the setting cannot be read.
void applyWindowTheme(HWND window);

}  // namespace kovira::win32
