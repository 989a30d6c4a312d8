#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "argb.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/theme_lookup.h"

namespace zuna::theme {

inline constexpr int kColorRoleCount = int(ColorRole::Scrim) + 1;

// The role's name in theme records ("on_primary_container").
std::string_view colorRoleName(ColorRole role);
std::optional<ColorRole> colorRoleFromName(std::string_view name);

struct ColorScheme {
    Brightness brightness = Brightness::Light;
    std::array<Argb, kColorRoleCount> colors{};

    Argb operator[](ColorRole role) const { return colors[size_t(role)]; }
    Argb& operator[](ColorRole role) { return colors[size_t(role)]; }
    friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
};

// The tonal-spot scheme of the Material Design 3 colour system for a seed
// colour: calm palettes of the seed's hue, with the tertiary hue turned by 60
// degrees, at standard contrast.
ColorScheme colorSchemeFromSeed(Argb seed, Brightness brightness);

}  // namespace zuna::theme
