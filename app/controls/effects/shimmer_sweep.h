#pragma once

#include <QRectF>
#include <cstdint>

#include "utils/parsers/enums.h"
#include "utils/parsers/gradients.h"

namespace zuna {

// Where a shimmer stands after `elapsedMs` of sweeping: which sweep it is
// in (counted from zero), how far through it (0..1), and whether it has
// run all of its "loop" sweeps (below 1: it never ends).
struct SweepState {
    int64_t sweep = 0;
    double fraction = 0;
    bool finished = false;
};
SweepState sweepAt(int64_t elapsedMs, int64_t periodMs, int64_t loop);

// The gradient's band over a box of `size` at a fraction of a sweep: three
// times the box's extent along the direction, its middle (the highlight)
// passing from half a box before the box to half a box past it.
QRectF sweepBand(QSizeF size, ShimmerDirection direction, double fraction);

// The shimmer of two colours: base, base, highlight, base, base at stops
// 0, 0.35, 0.5, 0.65 and 1, running from the band's top left across it.
Gradient shimmerGradient(const Color& base, const Color& highlight, ShimmerDirection direction);

}  // namespace zuna
