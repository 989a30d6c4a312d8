/*
 * Implements the conversions declared in color_math.h. It covers the sRGB transfer curves between
 * 8-bit channels and linear light on a 0..100 scale, one matrix pair between linear sRGB and XYZ,
 * and the CIE L* curve between Y and lightness. Higher-level functions chain these: lstarFromArgb
 * linearizes the channels, weights them by the matrix's Y row and passes the result through labF.
 */
#include "color_math.h"

#include <algorithm>
#include <cmath>

#include "mat3.h"

namespace zuna::theme {
namespace {

// sRGB primaries with the D65 white point scaled to Y = 100 at white; the
// rows sum to the white point (95.047, 100, 108.883).
constexpr Mat3 kSrgbToXyz = {{
    {0.41233895, 0.35762064, 0.18051042},
    {0.2126, 0.7152, 0.0722},
    {0.01932141, 0.11916382, 0.95034478},
}};
// Derived at compile time from kSrgbToXyz rather than written out separately, so both directions
// come from the same numbers.
constexpr Mat3 kXyzToSrgb = inverse(kSrgbToXyz);

// CIE L* constants, as exact ratios (not the rounded 0.008856 and 903.3).
constexpr double kEpsilon = 216.0 / 24389.0;
constexpr double kKappa = 24389.0 / 27.0;

// A cube root above kEpsilon and a straight line below it; for example, t = 1 gives 1, which
// lstarFromY turns into L* 100.
double labF(double t) {
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
}

double labInvF(double ft) {
    const double cube = ft * ft * ft;
    return cube > kEpsilon ? cube : (116.0 * ft - 16.0) / kKappa;
}

}  // namespace

double linearized(int channel) {
    const double normalized = channel / 255.0;
    // Below the threshold the curve is linear; channel 255 gives ((1 + 0.055) / 1.055)^2.4 * 100 =
    // 100.
    if (normalized <= 0.04045) return normalized / 12.92 * 100.0;
    return std::pow((normalized + 0.055) / 1.055, 2.4) * 100.0;
}

int delinearized(double linear) {
    const double normalized = linear / 100.0;
    const double encoded = normalized <= 0.0031308
                               ? normalized * 12.92
                               : 1.055 * std::pow(normalized, 1.0 / 2.4) - 0.055;
    // Rounding and then clamping keep any out-of-range linear value in 0..255: a negative value
    // gives 0 and anything above 100 gives 255.
    return std::clamp(static_cast<int>(std::lround(encoded * 255.0)), 0, 255);
}

Vec3 linearRgbFromArgb(Argb argb) {
    return {linearized(redOf(argb)), linearized(greenOf(argb)), linearized(blueOf(argb))};
}

Argb argbFromLinearRgb(const Vec3& linear) {
    return argbFromRgb(delinearized(linear[0]), delinearized(linear[1]), delinearized(linear[2]));
}

Vec3 xyzFromLinearRgb(const Vec3& linear) {
    return kSrgbToXyz * linear;
}

Vec3 linearRgbFromXyz(const Vec3& xyz) {
    return kXyzToSrgb * xyz;
}

const Vec3& luminanceWeights() {
    // Row 1 of the matrix maps linear RGB to Y, so the same row serves as the luminance weights,
    // and they sum to 1.
    return kSrgbToXyz[1];
}

double yFromLstar(double lstar) {
    return 100.0 * labInvF((lstar + 16.0) / 116.0);
}

double lstarFromY(double y) {
    return 116.0 * labF(y / 100.0) - 16.0;
}

double lstarFromArgb(Argb argb) {
    const Vec3 linear = linearRgbFromArgb(argb);
    const Vec3& w = luminanceWeights();
    return lstarFromY(w[0] * linear[0] + w[1] * linear[1] + w[2] * linear[2]);
}

Argb argbFromLstar(double lstar) {
    // A grey has equal channels and the Y weights sum to 1, so its Y equals each channel's linear
    // value and one delinearized channel serves all three.
    const int channel = delinearized(yFromLstar(lstar));
    return argbFromRgb(channel, channel, channel);
}

double sanitizeDegrees(double degrees) {
    // fmod keeps the sign of its argument, so -90 stays -90 and the next step turns it into 270.
    degrees = std::fmod(degrees, 360.0);
    if (degrees < 0) degrees += 360.0;
    return degrees;
}

}  // namespace zuna::theme
