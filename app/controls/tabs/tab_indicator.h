#pragma once

#include <vector>

#include "utils/parsers/enums.h"

namespace zuna {

// A tab's extent along the bar, in the bar's coordinates.
struct TabSpan {
    double left = 0, right = 0;
    friend bool operator==(const TabSpan&, const TabSpan&) = default;
};

// Where the indicator stands at a position in tabs (the index, or between
// two while it moves) over the tabs' spans. Linear: both edges move evenly.
// Elastic: the edge in front leaves first and the one behind catches up, so
// the line stretches on its way and is its own length again on arrival.
TabSpan indicatorSpan(const std::vector<TabSpan>& spans, double position,
                      TabIndicatorAnimation animation);

}  // namespace zuna
