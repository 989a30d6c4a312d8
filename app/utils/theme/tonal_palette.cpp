/*
 * Gives a colour of this palette by converting its hue, its chroma and the requested tone to ARGB
 * through argbFromHct.
 */
#include "tonal_palette.h"

#include "hct.h"

namespace zuna::theme {

Argb TonalPalette::tone(double tone) const {
    return argbFromHct(hue_, chroma_, tone);
}

}  // namespace zuna::theme
