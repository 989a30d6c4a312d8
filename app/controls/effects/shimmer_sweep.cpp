/*
 * Pure arithmetic for the shimmer: which sweep a time falls in and how far through it, the band
 * the gradient covers at that fraction, and the default two-colour gradient.
 */
#include "shimmer_sweep.h"

#include <algorithm>

namespace zuna {

SweepState sweepAt(int64_t elapsedMs, int64_t periodMs, int64_t loop) {
    const int64_t period = std::max<int64_t>(1, periodMs);
    const int64_t elapsed = std::max<int64_t>(0, elapsedMs);
    // After all loops the state holds at the end of the last sweep. With loop 3, period 1000 and
    // elapsed 5000 the result is sweep 2, fraction 1, finished.
    if (loop >= 1 && elapsed / period >= loop) return {loop - 1, 1.0, true};
    // With elapsed 2500 and period 1000 the result is sweep 2, fraction 0.5.
    return {elapsed / period, double(elapsed % period) / double(period), false};
}

QRectF sweepBand(QSizeF size, ShimmerDirection direction, double fraction) {
    const double w = size.width(), h = size.height();
    switch (direction) {
        case ShimmerDirection::Rtl:
            // Right to left: at 0 the band's middle third covers w to 2w; at 1 it covers -w to 0.
            return {-2 * w * fraction, 0, 3 * w, h};
        case ShimmerDirection::Ttb:
            return {0, -2 * h + 2 * h * fraction, w, 3 * h};
        case ShimmerDirection::Btt:
            return {0, -2 * h * fraction, w, 3 * h};
        default:
            // Left to right: at 0 the band starts at -2w, so its middle third covers -w to 0; at 1
            // it starts at 0 and the middle covers w to 2w.
            return {-2 * w + 2 * w * fraction, 0, 3 * w, h};
    }
}

Gradient shimmerGradient(const Color& base, const Color& highlight, ShimmerDirection direction) {
    Gradient g;
    g.kind = Gradient::Kind::Linear;
    g.colors = {base, base, highlight, base, base};
    g.stops = {0.0, 0.35, 0.5, 0.65, 1.0};
    g.begin = Alignment{-1, -1};
    // Across the band the highlight stands as a slanted stripe.
    const bool vertical = direction == ShimmerDirection::Ttb || direction == ShimmerDirection::Btt;
    g.end = vertical ? Alignment{0, 1} : Alignment{1, 0};
    return g;
}

}  // namespace zuna
