/*
 * Turns a rectangle with per-corner radii into a polygon. cornerScale finds one shared factor that
 * shrinks all radii until each pair of neighbouring corners fits along its edge. boxOutline walks
 * the four corners clockwise on screen and emits each arc as evenly spaced points under that
 * factor. insetRadius gives the radii of a box shrunk by a distance, and passing the outer radii
 * as segmentsOf keeps the inner outline's point count equal to the outer one's.
 */
#include "box_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "utils/parsers/numbers.h"

namespace zuna {

double cornerScale(const QRectF& rect, const BorderRadius& radius) {
    double scale = 1.0;
    auto fit = [&](double a, double b, double length) {
        // Only a pair whose radii sum past the edge lowers the scale, and the positive-sum test
        // keeps the division away from zero. Example: radii 60 and 40 on a 50-wide edge give 50 /
        // 100 = 0.5.
        if (a + b > length && a + b > 0) scale = std::min(scale, length / (a + b));
    };
    fit(radius.topLeft.x, radius.topRight.x, rect.width());
    fit(radius.bottomLeft.x, radius.bottomRight.x, rect.width());
    fit(radius.topLeft.y, radius.bottomLeft.y, rect.height());
    fit(radius.topRight.y, radius.bottomRight.y, rect.height());
    return scale;
}

std::vector<QPointF> boxOutline(const QRectF& rect, const BorderRadius& radius, const BorderRadius* segmentsOf) {
    const BorderRadius& split = segmentsOf ? *segmentsOf : radius;
    const double scale = cornerScale(rect, radius);

    std::vector<QPointF> points;
    // Each corner: its centre, radii and the angle where its arc starts.
    auto corner = [&](Radius r, Radius s, double cx, double cy, double start) {
        // Negative radii are taken as 0, so the arc cannot turn inside out.
        const double rx = std::max(0.0, r.x * scale), ry = std::max(0.0, r.y * scale);
        const double sr = std::max(s.x, s.y) * scale;
        // The segment count is the ceiling of half the larger scaled radius of the splitting
        // corner, passed to roundedInt with 2 and 16. A scaled radius of 10 gives ceil(5) = 5
        // segments and 6 points; a square corner gets 0 segments.
        const int segments = sr > 0 ? roundedInt(std::ceil(sr / 2), 2, 16) : 0;
        for (int i = 0; i <= segments; ++i) {
            // With zero segments the loop runs once, at the start angle, and both radii are 0, so
            // the single point is the rectangle's corner itself.
            const double a = start + (segments ? (std::numbers::pi / 2) * double(i) / segments : 0.0);
            points.emplace_back(cx + rx * std::cos(a), cy + ry * std::sin(a));
        }
    };
    const double l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    const double pi = std::numbers::pi;
    // A square corner repeats its point, which draws nothing extra.
    corner(radius.topLeft, split.topLeft, l + radius.topLeft.x * scale, t + radius.topLeft.y * scale, pi);
    corner(radius.topRight, split.topRight, r - radius.topRight.x * scale, t + radius.topRight.y * scale, 1.5 * pi);
    corner(radius.bottomRight, split.bottomRight, r - radius.bottomRight.x * scale, b - radius.bottomRight.y * scale, 0);
    corner(radius.bottomLeft, split.bottomLeft, l + radius.bottomLeft.x * scale, b - radius.bottomLeft.y * scale,
           0.5 * pi);
    return points;
}

BorderRadius insetRadius(const BorderRadius& radius, double d) {
    BorderRadius r = radius;
    for (Radius* c : {&r.topLeft, &r.topRight, &r.bottomLeft, &r.bottomRight}) {
        // Both axes shrink by d and stop at 0, so a corner smaller than the inset becomes square;
        // a negative d grows the radii instead.
        c->x = std::max(0.0, c->x - d);
        c->y = std::max(0.0, c->y - d);
    }
    return r;
}

}  // namespace zuna
