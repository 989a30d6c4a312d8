/*
 * Blends box decorations piece by piece. Numbers mix linearly with t and may run past 0..1; clamps
 * then keep colour channels within 0..1 and radii, widths and blur at 0 or more. A piece present
 * on one side only is paired with a transparent, zero-width copy of the other side, so it fades
 * and grows rather than appearing at once.
 */
#include "decoration_lerp.h"

#include <algorithm>

namespace zuna {
namespace {

double mix(double a, double b, double t) {
    return a + (b - a) * t;
}

Radius lerp(const Radius& a, const Radius& b, double t) {
    return {std::max(0.0, mix(a.x, b.x, t)), std::max(0.0, mix(a.y, b.y, t))};
}

// A side that is not there blends as the other side's colour with no width.
BorderSide lerp(const BorderSide& a, const BorderSide& b, double t) {
    const bool hasA = a.style != BorderStyle::None, hasB = b.style != BorderStyle::None;
    // When neither side is drawn, b is returned as it is.
    if (!hasA && !hasB) return b;
    // A missing side takes the other's colour with alpha 0, width 0, and the other's style and
    // alignment.
    const BorderSide from = hasA ? a : BorderSide{b.color.withAlpha(0), 0, b.style, b.strokeAlign};
    const BorderSide to = hasB ? b : BorderSide{a.color.withAlpha(0), 0, a.style, a.strokeAlign};
    // The style is the target's at every t, so a side that is going away keeps its style while it
    // thins out.
    return {lerp(from.color, to.color, t), std::max(0.0, mix(from.width, to.width, t)), to.style,
            mix(from.strokeAlign, to.strokeAlign, t)};
}

BoxShadow lerp(const BoxShadow& a, const BoxShadow& b, double t) {
    return {lerp(a.color, b.color, t),
            {mix(a.offset.x, b.offset.x, t), mix(a.offset.y, b.offset.y, t)},
            std::max(0.0, mix(a.blurRadius, b.blurRadius, t)),
            mix(a.spreadRadius, b.spreadRadius, t),
            b.blurStyle};
}

// The shadow, faded out entirely.
BoxShadow faded(BoxShadow s) {
    s.color = s.color.withAlpha(0);
    return s;
}

}  // namespace

Color lerp(const Color& a, const Color& b, double t) {
    return {std::clamp(mix(a.a, b.a, t), 0.0, 1.0), std::clamp(mix(a.r, b.r, t), 0.0, 1.0),
            std::clamp(mix(a.g, b.g, t), 0.0, 1.0), std::clamp(mix(a.b, b.b, t), 0.0, 1.0)};
}

BorderRadius lerp(const BorderRadius& a, const BorderRadius& b, double t) {
    return {lerp(a.topLeft, b.topLeft, t), lerp(a.topRight, b.topRight, t), lerp(a.bottomLeft, b.bottomLeft, t),
            lerp(a.bottomRight, b.bottomRight, t)};
}

Border lerp(const Border& a, const Border& b, double t) {
    return {lerp(a.top, b.top, t), lerp(a.right, b.right, t), lerp(a.bottom, b.bottom, t), lerp(a.left, b.left, t)};
}

std::vector<BoxShadow> lerp(const std::vector<BoxShadow>& a, const std::vector<BoxShadow>& b, double t) {
    std::vector<BoxShadow> out;
    const size_t n = std::max(a.size(), b.size());
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        // Lists pair by index. A shadow beyond the shorter list blends with a transparent copy of
        // itself, so 1 shadow against 3 gives 3, two of them fading in.
        const BoxShadow from = i < a.size() ? a[i] : faded(b[i]);
        const BoxShadow to = i < b.size() ? b[i] : faded(a[i]);
        out.push_back(lerp(from, to, t));
    }
    return out;
}

BoxDecoration lerp(const BoxDecoration& a, const BoxDecoration& b, double t) {
    // At t of 0 or less, a comes back whole; any larger t takes b's non-blending fields.
    if (t <= 0) return a;
    BoxDecoration d = b;  // what does not blend
    if (a.color || b.color) {
        // A missing colour becomes the other's colour with alpha 0. When neither side has a
        // colour, none is set.
        const Color from = a.color.value_or(b.color.value_or(Color{}).withAlpha(0));
        const Color to = b.color.value_or(a.color.value_or(Color{}).withAlpha(0));
        d.color = lerp(from, to, t);
    }
    if (a.border || b.border) d.border = lerp(a.border.value_or(Border{}), b.border.value_or(Border{}), t);
    // A circle has no radii; the radii of the end that has them blend from or to none.
    if (b.shape != BoxShape::Circle && (a.borderRadius || b.borderRadius)) {
        d.borderRadius = lerp(a.borderRadius.value_or(BorderRadius{}), b.borderRadius.value_or(BorderRadius{}), t);
    }
    d.shadows = lerp(a.shadows, b.shadows, t);
    return d;
}

}  // namespace zuna
