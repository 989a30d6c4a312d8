#pragma once

#include <optional>
#include <vector>

#include "utils/parsers/borders.h"
#include "utils/parsers/decoration.h"

namespace zuna {

// A flat box of one colour, with corners of that radius and an outline when given.
BoxDecoration flatBox(Color color, double radius = 0, std::optional<BorderSide> side = std::nullopt);

// A Material surface (card, sheet, dialog, menu): an outline filled with a
// colour and lifted by its elevation.
struct SurfaceLook {
    OutlinedBorder shape;
    std::optional<Color> color;
    double elevation = 0;
    Color shadowColor = Color::fromArgb(0xff000000);
};

// The Material Design 3 shadow pair (a sharp key light and a soft ambient
// one) of an elevation in logical pixels; none at zero.
std::vector<BoxShadow> elevationShadows(double elevation, Color shadowColor);

// Fill and shadows of the surface in a box of that size; the outline's side
// is left to surfaceOutline so that it can be painted over the content.
BoxDecoration surfaceDecoration(const SurfaceLook& look, Size size);

// The outline's side alone; nothing when the shape has no side.
std::optional<BoxDecoration> surfaceOutline(const OutlinedBorder& shape, Size size);

}  // namespace zuna
