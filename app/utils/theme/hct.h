#pragma once

#include "argb.h"

namespace zuna::theme {

// The colour space of the Material Design colour system: CAM16 hue and
// chroma (standard viewing conditions) with CIE L* as tone. Tone alone
// decides contrast, which is what makes tonal palettes work.
struct Hct {
    double hue;     // degrees in [0, 360)
    double chroma;  // 0 for greys; the reachable maximum depends on hue and tone
    double tone;    // CIE L*, 0 (black) to 100 (white)
};

Hct hctFromArgb(Argb argb);

// The sRGB colour with that hue and tone and the given chroma, or, where
// sRGB cannot reach that chroma at that hue and tone, the most chromatic
// sRGB colour of that hue and tone. Tone is never traded away, so that
// contrast between tones holds.
Argb argbFromHct(double hue, double chroma, double tone);

}  // namespace zuna::theme
