#pragma once

#include "color_math.h"

// The CAM16 colour appearance model (Li et al., 2017) under the standard
// viewing conditions of the Material Design colour system: D65 white, an
// adapting luminance of 200/pi times the luminance of L* 50, an L* 50
// background, an average surround and no discounting of the illuminant.
namespace zuna::theme {

struct Cam16 {
    double hue;  // degrees in [0, 360)
    double chroma;
    double j;  // lightness
};

Cam16 cam16FromLinearRgb(const Vec3& linear);
Cam16 cam16FromArgb(Argb argb);
// Only the hue angle of a linear sRGB colour, in radians in (-pi, pi].
double cam16HueRadians(const Vec3& linear);
// The linear sRGB colour (possibly outside 0..100) with that appearance.
Vec3 linearRgbFromCam16(double j, double chroma, double hueRadians);

}  // namespace zuna::theme
