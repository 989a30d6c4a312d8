#pragma once

#include "utils/parsers/decoration.h"

namespace zuna {

// Blends between two looks of a box at t (0 gives a, 1 gives b; curves may
// overshoot). Colours, radii, border sides and shadows blend; a side or
// shadow on one end only grows from nothing or shrinks to it. What does not
// blend (gradient, image, shape, blend mode) takes b's value as soon as t
// leaves 0.
Color lerp(const Color& a, const Color& b, double t);
BorderRadius lerp(const BorderRadius& a, const BorderRadius& b, double t);
Border lerp(const Border& a, const Border& b, double t);
std::vector<BoxShadow> lerp(const std::vector<BoxShadow>& a, const std::vector<BoxShadow>& b, double t);
BoxDecoration lerp(const BoxDecoration& a, const BoxDecoration& b, double t);

}  // namespace zuna
