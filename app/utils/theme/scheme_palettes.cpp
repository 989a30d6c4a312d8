/*
 * Builds the tonal-spot palettes from the seed's hue alone; the braced list follows the member
 * order of SchemePalettes.
 */
#include "scheme_palettes.h"

#include "color_math.h"

namespace zuna::theme {

SchemePalettes tonalSpotPalettes(const Hct& seed) {
    return {
        TonalPalette(seed.hue, 36.0),
        TonalPalette(seed.hue, 16.0),
        TonalPalette(sanitizeDegrees(seed.hue + 60.0), 24.0),
        TonalPalette(seed.hue, 6.0),
        TonalPalette(seed.hue, 8.0),
        TonalPalette(25.0, 84.0),
    };
}

}  // namespace zuna::theme
