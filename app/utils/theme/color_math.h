#pragma once

#include <array>

#include "argb.h"

// sRGB, CIE XYZ (D65, Y in 0..100) and CIE L* conversions.
namespace zuna::theme {

using Vec3 = std::array<double, 3>;

// An 8-bit sRGB channel as linear light in 0..100.
double linearized(int channel);
// Linear light in 0..100 as an 8-bit sRGB channel, rounded and clamped.
int delinearized(double linear);

Vec3 linearRgbFromArgb(Argb argb);
// Channels outside 0..100 are clamped.
Argb argbFromLinearRgb(const Vec3& linear);

Vec3 xyzFromLinearRgb(const Vec3& linear);
Vec3 linearRgbFromXyz(const Vec3& xyz);
// The Y row of the sRGB-to-XYZ matrix: the luminance weights of the channels.
const Vec3& luminanceWeights();

// CIE L* (0..100) and relative luminance Y (0..100).
double yFromLstar(double lstar);
double lstarFromY(double y);
double lstarFromArgb(Argb argb);
// The grey of that L*.
Argb argbFromLstar(double lstar);

// An angle in degrees brought into [0, 360).
double sanitizeDegrees(double degrees);

}  // namespace zuna::theme
