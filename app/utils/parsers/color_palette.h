#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "color.h"

namespace zuna {

// The fixed colour tables that colour names reach when no theme colour
// matches. Every look-up takes lower-case text.

// "white", "white54", "black87", "transparent", ...: the translucent whites
// and blacks of the Material Design palette, looked up by the whole text.
std::optional<Color> plainColor(std::string_view text);

// The Material Design primary swatches ("red", "bluegrey", ...). Shades 50,
// 100, 200 ... 900 pick an entry; any other shade gives the swatch's 500.
std::optional<Color> primarySwatchColor(std::string_view name, int64_t shade);

// The iOS system colours in their light-mode values ("systemblue",
// "secondarylabel", ...), looked up by the whole text.
std::optional<Color> systemColor(std::string_view text);

// The Material Design accent swatches ("redaccent", ...). Shades 100, 200,
// 400 and 700 pick an entry; any other shade gives the swatch's 200.
std::optional<Color> accentSwatchColor(std::string_view name, int64_t shade);

}  // namespace zuna
