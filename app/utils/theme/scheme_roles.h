#pragma once

#include "color_scheme.h"
#include "scheme_palettes.h"

namespace zuna::theme {

// Takes each role's colour from its palette at the role's tone.
ColorScheme resolveColorRoles(const SchemePalettes& palettes, Brightness brightness);

}  // namespace zuna::theme
