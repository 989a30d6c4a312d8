#pragma once

#include <optional>
#include <string_view>

#include "color.h"
#include "enums.h"

namespace zuna {

class Control;
class ThemeLookup;
class Value;

// A Gaussian blur; the tile mode says what lies beyond the edges.
struct Blur {
    double sigmaX = 0;
    double sigmaY = 0;
    std::optional<TileMode> tileMode{};
    friend bool operator==(const Blur&, const Blur&) = default;
};

// Blends one colour over what is drawn.
struct ColorFilter {
    Color color{};
    BlendMode blendMode = BlendMode::SrcOver;
    friend bool operator==(const ColorFilter&, const ColorFilter&) = default;
};

// A number blurs both axes alike; a list gives x from its first element (0
// when empty) and y from its second (or the first); a record has "sigma_x",
// "sigma_y" (0) and "tile_mode". Nothing for nil; any other value is no blur.
std::optional<Blur> parseBlur(const Value& value);
std::optional<Blur> getBlur(const Control& control, std::string_view name);

// A record with "color" and "blend_mode"; nothing unless both parse.
std::optional<ColorFilter> parseColorFilter(const Value& value, const ThemeLookup* theme);
std::optional<ColorFilter> getColorFilter(const Control& control, std::string_view name,
                                          const ThemeLookup* theme);

}  // namespace zuna
