#pragma once

#include "hct.h"
#include "tonal_palette.h"

namespace zuna::theme {

// The key palettes that a scheme's roles take their tones from.
struct SchemePalettes {
    TonalPalette primary;
    TonalPalette secondary;
    TonalPalette tertiary;
    TonalPalette neutral;
    TonalPalette neutralVariant;
    TonalPalette error;
};

// The tonal-spot variant: the seed's hue at moderate chroma for the accents,
// the tertiary hue 60 degrees on, near-greys tinted with the seed's hue for
// surfaces, and a fixed red for errors. The seed's own chroma is not used,
// so a grey seed still yields a coloured scheme.
SchemePalettes tonalSpotPalettes(const Hct& seed);

}  // namespace zuna::theme
