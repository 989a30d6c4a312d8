/*
 * Converts between linear sRGB and CAM16 hue, chroma and lightness under one fixed set of viewing
 * conditions. makeStandard derives those conditions once, standardConditions caches them in a
 * function-local static, and every conversion reads them from there. The forward path maps linear
 * RGB to XYZ and then to cone space, compresses each adapted cone response, and forms opponent
 * coordinates a and b for hue and an achromatic signal for lightness. linearRgbFromCam16 walks the
 * same steps backwards, and cam16HueRadians shares only the adaptation step.
 */
#include "cam16.h"

#include <cmath>
#include <numbers>

#include "mat3.h"

namespace zuna::theme {
namespace {

struct ViewingConditions {
    double n;    // background luminance relative to white
    double aw;   // achromatic response to white
    double nbb;  // background induction factor (brightness); equal to the chromatic one
    double c;    // impact of the surround
    double nc;   // chromatic induction factor
    double fl;   // luminance-level adaptation factor
    double z;    // base exponential nonlinearity
    Vec3 rgbD;   // per-cone chromatic adaptation gains
};

// XYZ to the CAM16 cone-like space.
constexpr Mat3 kM16 = {{
    {0.401288, 0.650173, -0.051461},
    {-0.250268, 1.204414, 0.045854},
    {-0.002079, 0.048952, 0.953127},
}};
constexpr Mat3 kM16Inverse = inverse(kM16);
constexpr Vec3 kWhiteD65 = {95.047, 100.0, 108.883};

// With surround 2, f is 1.0, so c takes the upper branch, 0.59 + 0.1 * ((1.0 - 0.9) * 10) = 0.69,
// and nc is 1.0.
ViewingConditions makeStandard() {
    constexpr double pi = std::numbers::pi;
    const double adaptingLuminance = 200.0 / pi * yFromLstar(50.0) / 100.0;
    const double backgroundLstar = 50.0;
    const double surround = 2.0;

    ViewingConditions vc{};
    const Vec3 rgbW = kM16 * kWhiteD65;
    const double f = 0.8 + surround / 10.0;
    vc.c = f >= 0.9 ? 0.59 + (0.69 - 0.59) * ((f - 0.9) * 10.0)
                    : 0.525 + (0.59 - 0.525) * ((f - 0.8) * 10.0);
    double d = f * (1.0 - (1.0 / 3.6) * std::exp((-adaptingLuminance - 42.0) / 92.0));
    // The degree of adaptation d is clamped to 0..1; rgbD then blends full adaptation (100 over
    // the white response) with none (a gain of 1) by d.
    d = d > 1.0 ? 1.0 : d < 0.0 ? 0.0 : d;
    vc.nc = f;
    for (int i = 0; i < 3; ++i)
        vc.rgbD[i] = d * (100.0 / rgbW[i]) + 1.0 - d;

    const double k = 1.0 / (5.0 * adaptingLuminance + 1.0);
    const double k4 = k * k * k * k;
    const double k4F = 1.0 - k4;
    vc.fl = k4 * adaptingLuminance + 0.1 * k4F * k4F * std::cbrt(5.0 * adaptingLuminance);
    // The L* 50 background has Y of about 18.4, which gives n of about 0.184.
    vc.n = yFromLstar(backgroundLstar) / kWhiteD65[1];
    vc.z = 1.48 + std::sqrt(vc.n);
    vc.nbb = 0.725 / std::pow(vc.n, 0.2);

    Vec3 rgbA;
    for (int i = 0; i < 3; ++i) {
        const double factor = std::pow(vc.fl * vc.rgbD[i] * rgbW[i] / 100.0, 0.42);
        rgbA[i] = 400.0 * factor / (factor + 27.13);
    }
    // aw is the achromatic signal of white, so a white input comes out at J = 100 in the forward
    // conversion.
    vc.aw = (2.0 * rgbA[0] + rgbA[1] + 0.05 * rgbA[2]) * vc.nbb;
    return vc;
}

// Post-adaptation cone responses, without the constant 0.1 of the published
// model: it cancels in the opponent dimensions and is folded into the
// constants below (0.305 = 0.1 * (2 + 1 + 1/20)).
Vec3 adaptedResponses(const Vec3& linear, const ViewingConditions& vc) {
    const Vec3 cone = kM16 * xyzFromLinearRgb(linear);
    Vec3 out;
    for (int i = 0; i < 3; ++i) {
        const double d = vc.rgbD[i] * cone[i];
        const double af = std::pow(vc.fl * std::fabs(d) / 100.0, 0.42);
        // The sign is taken from d and the power from |d|, so a negative cone value stays finite
        // instead of raising a negative base to 0.42, which std::pow would make NaN.
        out[i] = std::copysign(400.0 * af / (af + 27.13), d);
    }
    return out;
}

const ViewingConditions& standardConditions() {
    // Built on the first call and initialised only once even under concurrent first calls, by the
    // language's rules for local statics; later calls share it.
    static const ViewingConditions vc = makeStandard();
    return vc;
}

}  // namespace

Cam16 cam16FromLinearRgb(const Vec3& linear) {
    const ViewingConditions& vc = standardConditions();
    const Vec3 ra = adaptedResponses(linear, vc);
    const double a = (11.0 * ra[0] - 12.0 * ra[1] + ra[2]) / 11.0;
    const double b = (ra[0] + ra[1] - 2.0 * ra[2]) / 9.0;
    const double u = (20.0 * ra[0] + 20.0 * ra[1] + 21.0 * ra[2]) / 20.0;
    const double p2 = (40.0 * ra[0] + 20.0 * ra[1] + ra[2]) / 20.0;

    // atan2 gives radians in (-pi, pi]; converting to degrees and applying sanitizeDegrees brings
    // the hue into [0, 360), so -90 degrees becomes 270.
    const double hue = sanitizeDegrees(std::atan2(b, a) * 180.0 / std::numbers::pi);
    const double achromatic = p2 * vc.nbb;
    // Lightness grows as a power of the achromatic signal relative to white, so all-zero input
    // gives J = 0 and white gives J = 100.
    const double j = 100.0 * std::pow(achromatic / vc.aw, vc.c * vc.z);

    const double hueRadians = hue * std::numbers::pi / 180.0;
    const double eccentricity = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    const double p1 = 50000.0 / 13.0 * eccentricity * vc.nc * vc.nbb;
    // Chroma is built from t, which grows with the length of (a, b), so a = b = 0 gives chroma 0.
    const double t = p1 * std::hypot(a, b) / (u + 0.305);
    const double alpha = std::pow(t, 0.9) * std::pow(1.64 - std::pow(0.29, vc.n), 0.73);
    // Fields follow Cam16's order (hue, chroma, j), and chroma scales alpha by the square root of
    // J / 100.
    return {hue, alpha * std::sqrt(j / 100.0), j};
}

Cam16 cam16FromArgb(Argb argb) {
    return cam16FromLinearRgb(linearRgbFromArgb(argb));
}

double cam16HueRadians(const Vec3& linear) {
    const Vec3 ra = adaptedResponses(linear, standardConditions());
    const double a = (11.0 * ra[0] - 12.0 * ra[1] + ra[2]) / 11.0;
    const double b = (ra[0] + ra[1] - 2.0 * ra[2]) / 9.0;
    return std::atan2(b, a);
}

Vec3 linearRgbFromCam16(double j, double chroma, double hueRadians) {
    const ViewingConditions& vc = standardConditions();
    // Alpha is forced to 0 for zero chroma or zero lightness, which avoids dividing by sqrt(0)
    // when J is 0.
    const double alpha = (chroma == 0.0 || j == 0.0) ? 0.0 : chroma / std::sqrt(j / 100.0);
    const double t = std::pow(alpha / std::pow(1.64 - std::pow(0.29, vc.n), 0.73), 1.0 / 0.9);
    const double eccentricity = 0.25 * (std::cos(hueRadians + 2.0) + 3.8);
    // Inverts J = 100 * (A / aw)^(c z) to recover the achromatic signal from the requested
    // lightness.
    const double achromatic = vc.aw * std::pow(j / 100.0, 1.0 / (vc.c * vc.z));
    const double p1 = eccentricity * (50000.0 / 13.0) * vc.nc * vc.nbb;
    const double p2 = achromatic / vc.nbb;
    const double hSin = std::sin(hueRadians);
    const double hCos = std::cos(hueRadians);
    // The closed-form inverse of the published model (its step 4).
    const double gamma = 23.0 * (p2 + 0.305) * t / (23.0 * p1 + 11.0 * t * hCos + 108.0 * t * hSin);
    const double a = gamma * hCos;
    const double b = gamma * hSin;
    // Solves for the three compressed cone responses from p2, a and b, undoing the linear
    // combinations the forward path builds from them.
    const Vec3 ra = {(460.0 * p2 + 451.0 * a + 288.0 * b) / 1403.0,
                     (460.0 * p2 - 891.0 * a - 261.0 * b) / 1403.0,
                     (460.0 * p2 - 220.0 * a - 6300.0 * b) / 1403.0};
    Vec3 cone;
    for (int i = 0; i < 3; ++i) {
        // Undoes the compression in adaptedResponses; fmax turns a magnitude above 400, where the
        // fraction would go negative, into a cone value of 0.
        const double base = std::fmax(0.0, 27.13 * std::fabs(ra[i]) / (400.0 - std::fabs(ra[i])));
        const double c = std::copysign(100.0 / vc.fl * std::pow(base, 1.0 / 0.42), ra[i]);
        // Dividing by rgbD removes the per-cone adaptation gain before the cone values are mapped
        // back through XYZ to linear sRGB.
        cone[i] = c / vc.rgbD[i];
    }
    return linearRgbFromXyz(kM16Inverse * cone);
}

}  // namespace zuna::theme
