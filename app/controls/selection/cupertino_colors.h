#pragma once

#include "utils/parsers/color.h"

namespace zuna {

namespace theme {
struct Theme;
}

// The iOS system colours the iOS-style selection controls are drawn in, in
// the light or dark variant that the theme's iOS brightness asks for. The
// accent (a ticked box, a selected radio, a slider's active track) is the
// theme's iOS primary colour instead.
struct CupertinoColors {
    Color green;        // a switch that is on
    Color switchTrack;  // a switch that is off
    Color sliderTrack;  // a slider's track beyond the thumb
    Color outline;      // an empty box's or radio's rim
    Color surface;      // inside an empty box or radio
    Color thumb;        // white in both variants
    Color shadow;       // under a thumb
};

CupertinoColors cupertinoColors(const theme::Theme& theme);

// iOS shows a disabled control at half strength rather than in grey.
constexpr Color cupertinoDisabled(Color c) {
    return c.withAlpha(c.a * 0.5);
}

}  // namespace zuna
