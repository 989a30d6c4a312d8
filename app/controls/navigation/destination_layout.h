#pragma once

#include <QRectF>

#include "utils/parsers/geometry.h"

namespace zuna {

class DestinationCell;

// Where a destination's parts go inside its box. Both return the state
// layer's (the indicator's) place in the box; a destination shown whole is
// centred in the box and its layer is the box.

// Bars and rails: the icon in the middle of the indicator, the label (when
// the cell has one) `gap` under it, the two centred together in the box.
QRectF stackDestination(DestinationCell& cell, Size box, Size indicator, double gap);
// The height such a destination needs at that width.
double stackedHeight(DestinationCell& cell, double width, Size indicator, double gap);

// Drawers and extended rails: the layer `layer` in the box, the icon
// `inset` from its start edge, the label `gap` after the icon; mirrored
// right to left.
QRectF inlineDestination(DestinationCell& cell, Size box, const QRectF& layer, double inset,
                         double gap, bool rtl);

// The program's insets fit to lay out with: none negative, none beyond reason.
EdgeInsets sanePadding(const EdgeInsets& insets);

}  // namespace zuna
