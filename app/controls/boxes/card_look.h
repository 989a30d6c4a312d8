#pragma once

#include "controls/paint/material_surface.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"

namespace zuna {

struct BuildContext;
struct CardProps;

// How a card is drawn: each value from the card's own property, else the
// theme's card theme, else the Material Design 3 default of its variant
// (elevated, filled or outlined).
struct CardLook {
    SurfaceLook surface;
    EdgeInsets margin;
    ClipBehavior clip = ClipBehavior::None;
    bool borderOnForeground = true;
};

CardLook resolveCardLook(const CardProps& card, const BuildContext& context);

}  // namespace zuna
