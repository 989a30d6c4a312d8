/*
 * Names and evaluates easing curves. parseCurve finds a value's position in kCurveNames and casts
 * it to Curve, so the list must follow the enum's order. transformCurve pins t at both ends, then
 * looks the curve up among the cubic Bézier easings, which it evaluates by bisecting for x.
 * Otherwise it computes the decelerate, emphasized, bounce and elastic families in closed form,
 * and treats anything left as linear.
 */
#include "curves.h"

#include <cmath>
#include <numbers>

#include "models/value.h"
#include "parse_enum.h"
#include "record.h"

namespace zuna {

namespace {

// A name's index becomes the Curve by static_cast, so the entries must keep the enumerators'
// order. The assertion below catches a missing entry but not two swapped ones.
constexpr std::string_view kCurveNames[] = {
    "bounceIn",
    "bounceInOut",
    "bounceOut",
    "decelerate",
    "ease",
    "easeIn",
    "easeInBack",
    "easeInCirc",
    "easeInCubic",
    "easeInExpo",
    "easeInOut",
    "easeInOutBack",
    "easeInOutCirc",
    "easeInOutCubic",
    "easeInOutCubicEmphasized",
    "easeInOutExpo",
    "easeInOutQuad",
    "easeInOutQuart",
    "easeInOutQuint",
    "easeInOutSine",
    "easeInQuad",
    "easeInQuart",
    "easeInQuint",
    "easeInSine",
    "easeInToLinear",
    "easeOut",
    "easeOutBack",
    "easeOutCirc",
    "easeOutCubic",
    "easeOutExpo",
    "easeOutQuad",
    "easeOutQuart",
    "easeOutQuint",
    "easeOutSine",
    "elasticIn",
    "elasticInOut",
    "elasticOut",
    "fastLinearToSlowEaseIn",
    "fastOutSlowIn",
    "linearToEaseOut",
    "slowMiddle",
};
// Linear is the last enumerator and equals the count of names, so no name can parse to it.
static_assert(std::size(kCurveNames) == static_cast<size_t>(Curve::Linear));

struct Point {
    double x, y;
};

// A cubic Bézier from (0, 0) to (1, 1) with control points a and b.
double cubic(Point a, Point b, double t) {
    // Bernstein form of one coordinate, with the end points fixed at 0 and 1.
    auto at = [](double p1, double p2, double s) {
        return 3 * p1 * (1 - s) * (1 - s) * s + 3 * p2 * (1 - s) * s * s + s * s * s;
    };
    // x grows monotonically with s, so bisection finds the s whose x is t.
    double lo = 0, hi = 1, s = t;
    // Sixty-four halvings of 0..1 go past double precision, so the loop ends even when the 1e-9
    // test never passes.
    for (int i = 0; i < 64; ++i) {
        s = (lo + hi) / 2;
        const double x = at(a.x, b.x, s);
        if (std::abs(x - t) < 1e-9) break;
        (x < t ? lo : hi) = s;
    }
    return at(a.y, b.y, s);
}

struct CubicCurve {
    Curve curve;
    Point a, b;
};

// The usual control points of the named easings.
constexpr CubicCurve kCubics[] = {
    {Curve::Ease, {0.25, 0.1}, {0.25, 1.0}},
    {Curve::EaseIn, {0.42, 0.0}, {1.0, 1.0}},
    {Curve::EaseOut, {0.0, 0.0}, {0.58, 1.0}},
    {Curve::EaseInOut, {0.42, 0.0}, {0.58, 1.0}},
    {Curve::EaseInSine, {0.47, 0.0}, {0.745, 0.715}},
    {Curve::EaseInQuad, {0.55, 0.085}, {0.68, 0.53}},
    {Curve::EaseInCubic, {0.55, 0.055}, {0.675, 0.19}},
    {Curve::EaseInQuart, {0.895, 0.03}, {0.685, 0.22}},
    {Curve::EaseInQuint, {0.755, 0.05}, {0.855, 0.06}},
    {Curve::EaseInExpo, {0.95, 0.05}, {0.795, 0.035}},
    {Curve::EaseInCirc, {0.6, 0.04}, {0.98, 0.335}},
    {Curve::EaseInBack, {0.6, -0.28}, {0.735, 0.045}},
    {Curve::EaseOutSine, {0.39, 0.575}, {0.565, 1.0}},
    {Curve::EaseOutQuad, {0.25, 0.46}, {0.45, 0.94}},
    {Curve::EaseOutCubic, {0.215, 0.61}, {0.355, 1.0}},
    {Curve::EaseOutQuart, {0.165, 0.84}, {0.44, 1.0}},
    {Curve::EaseOutQuint, {0.23, 1.0}, {0.32, 1.0}},
    {Curve::EaseOutExpo, {0.19, 1.0}, {0.22, 1.0}},
    {Curve::EaseOutCirc, {0.075, 0.82}, {0.165, 1.0}},
    {Curve::EaseOutBack, {0.175, 0.885}, {0.32, 1.275}},
    {Curve::EaseInOutSine, {0.445, 0.05}, {0.55, 0.95}},
    {Curve::EaseInOutQuad, {0.455, 0.03}, {0.515, 0.955}},
    {Curve::EaseInOutCubic, {0.645, 0.045}, {0.355, 1.0}},
    {Curve::EaseInOutQuart, {0.77, 0.0}, {0.175, 1.0}},
    {Curve::EaseInOutQuint, {0.86, 0.0}, {0.07, 1.0}},
    {Curve::EaseInOutExpo, {1.0, 0.0}, {0.0, 1.0}},
    {Curve::EaseInOutCirc, {0.785, 0.135}, {0.15, 0.86}},
    {Curve::EaseInOutBack, {0.68, -0.55}, {0.265, 1.55}},
    {Curve::FastOutSlowIn, {0.4, 0.0}, {0.2, 1.0}},
    {Curve::FastLinearToSlowEaseIn, {0.18, 1.0}, {0.04, 1.0}},
    {Curve::EaseInToLinear, {0.67, 0.03}, {0.65, 0.09}},
    {Curve::LinearToEaseOut, {0.35, 0.91}, {0.33, 0.97}},
    {Curve::SlowMiddle, {0.15, 0.85}, {0.85, 0.15}},
};

// Two cubics joined at a midpoint: the emphasized easing of Material motion.
double emphasized(double t) {
    // These control points are in the whole curve's coordinates. Each half is rescaled into the
    // unit square that cubic expects and then scaled back.
    constexpr Point a1{0.05, 0}, b1{0.133333, 0.06}, mid{0.166666, 0.4}, a2{0.208333, 0.82},
        b2{0.25, 1};
    if (t < mid.x) {
        // First half: t in 0..0.166666 maps to 0..1 and the result is scaled to 0..0.4, so the
        // halves meet at (0.166666, 0.4).
        return cubic({a1.x / mid.x, a1.y / mid.y}, {b1.x / mid.x, b1.y / mid.y}, t / mid.x) * mid.y;
    }
    const double sx = 1 - mid.x, sy = 1 - mid.y;
    // Second half: t in 0.166666..1 maps to 0..1 and the result into 0.4..1, reaching 1 at t = 1.
    return cubic({(a2.x - mid.x) / sx, (a2.y - mid.y) / sy},
                 {(b2.x - mid.x) / sx, (b2.y - mid.y) / sy}, (t - mid.x) / sx) *
               sy +
           mid.y;
}

double bounce(double t) {
    // Four parabolic arcs share the factor 7.5625; t = 0.2 lies in the first and gives 7.5625 ×
    // 0.04 = 0.3025. In the later arcs, the comma expressions shift t to the arc's centre before
    // squaring.
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) return t -= 1.5 / 2.75, 7.5625 * t * t + 0.75;
    if (t < 2.5 / 2.75) return t -= 2.25 / 2.75, 7.5625 * t * t + 0.9375;
    // At t = 1 the shift leaves 0.04545, and 7.5625 × 0.04545² + 0.984375 = 1.
    return t -= 2.625 / 2.75, 7.5625 * t * t + 0.984375;
}

constexpr double kElasticPeriod = 0.4;

double elasticWave(double t) {
    // A quarter-period phase shift: at t = 0 the wave is sin(−π/2) = −1, which makes ElasticOut
    // start at 0 and ElasticIn end at 1.
    const double s = kElasticPeriod / 4;
    return std::sin((t - s) * 2 * std::numbers::pi / kElasticPeriod);
}

}  // namespace

std::optional<Curve> parseCurve(const Value& value) {
    auto i = enumIndex(kCurveNames, value);
    if (!i) return std::nullopt;
    return static_cast<Curve>(*i);
}

std::optional<Curve> getCurve(const Control& control, std::string_view name) {
    return parseCurve(propertyValue(control, name));
}

Curve getCurve(const Control& control, std::string_view name, Curve defaultValue) {
    return getCurve(control, name).value_or(defaultValue);
}

double transformCurve(Curve curve, double t) {
    // Pinning the ends makes every curve, back and elastic ones included, start at exactly 0 and
    // end at exactly 1.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // Linear search; a curve found in the cubic table never reaches the switch.
    for (const CubicCurve& c : kCubics) {
        if (c.curve == curve) return cubic(c.a, c.b, t);
    }
    switch (curve) {
        case Curve::Decelerate:
            // Quadratic ease-out: t = 0.5 gives 0.75.
            return 1 - (1 - t) * (1 - t);
        case Curve::EaseInOutCubicEmphasized:
            return emphasized(t);
        case Curve::BounceIn:
            return 1 - bounce(1 - t);
        case Curve::BounceOut:
            return bounce(t);
        case Curve::BounceInOut:
            // Each half is a compressed bounce: t = 0.25 gives (1 − bounce(0.5)) / 2 = (1 −
            // 0.765625) / 2 = 0.1171875.
            return t < 0.5 ? (1 - bounce(1 - 2 * t)) / 2 : bounce(2 * t - 1) / 2 + 0.5;
        case Curve::ElasticIn:
            return -std::pow(2, 10 * (t - 1)) * elasticWave(t - 1);
        case Curve::ElasticOut:
            return std::pow(2, -10 * t) * elasticWave(t) + 1;
        case Curve::ElasticInOut: {
            // u runs from −1 to 1. Both branches give 0.5 at u = 0, so the halves join.
            const double u = 2 * t - 1;
            if (u < 0) return -0.5 * std::pow(2, 10 * u) * elasticWave(u);
            return std::pow(2, -10 * u) * elasticWave(u) * 0.5 + 1;
        }
        default:
            // Reached by Linear and by any enumerator found in neither the table nor the cases
            // above.
            return t;  // linear
    }
}

}  // namespace zuna
