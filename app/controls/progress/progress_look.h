#pragma once

#include "controls/progress/progress_props.h"
#include "indicator_painter.h"

namespace zuna {

struct BuildContext;

// The bar's and the ring's looks from their properties, else the progress
// indicator theme, else Material's defaults. The newer Material look (not
// "year_2023") has a track gap, a stop dot on the bar, rounded bar ends and
// a visible ring track.
struct BarLayout {
    BarLook look;
    double height = 4;
};
BarLayout progressBarLook(const BuildContext& context, const ProgressBarProps& props);

struct RingLayout {
    RingLook look;
    BoxConstraints size;  // the ring's own limits
    EdgeInsets padding;
};
RingLayout progressRingLook(const BuildContext& context, const ProgressRingProps& props);

}  // namespace zuna
