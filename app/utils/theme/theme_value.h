#pragma once

#include "models/value.h"
#include "utils/theme/theme.h"

namespace zuna::theme {

// A built theme held in a client-only property. Such a value is equal only to
// itself, so comparing it with the theme in force is a pointer comparison.
Value themeValue(ThemePtr theme);
// The theme a value holds; null for any other value.
ThemePtr themeOf(const Value& value);

}  // namespace zuna::theme
