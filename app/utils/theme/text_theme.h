#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "utils/parsers/color.h"
#include "utils/parsers/text_style.h"
#include "utils/parsers/theme_lookup.h"

namespace zuna::theme {

inline constexpr int kTextThemeSlotCount = int(TextThemeSlot::BodySmall) + 1;

// The fifteen named styles, indexed by TextThemeSlot.
using TextTheme = std::array<TextStyle, kTextThemeSlotCount>;

// The Material Design 3 type scale in the given colour (and font family,
// when one is given).
TextTheme materialTextTheme(Color color, const std::optional<std::string>& fontFamily);

// The slot's key in theme records ("body_large").
std::optional<TextThemeSlot> textThemeSlotFromKey(std::string_view key);

// A "text_theme" record over a base: each style it gives replaces the base
// style of its slot.
TextTheme parseTextTheme(const Value& record, const ThemeLookup* colorsFrom, TextTheme base);

}  // namespace zuna::theme
