#pragma once

#include "argb.h"

namespace zuna::theme {

// All tones of one hue and chroma. A tone whose chroma sRGB cannot reach
// gets the most chromatic colour of that hue and tone instead.
class TonalPalette {
public:
    TonalPalette(double hue, double chroma) : hue_(hue), chroma_(chroma) {}

    double hue() const { return hue_; }
    double chroma() const { return chroma_; }
    Argb tone(double tone) const;

private:
    double hue_;
    double chroma_;
};

}  // namespace zuna::theme
