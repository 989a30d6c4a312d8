#include "tab_indicator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zuna {

TabSpan indicatorSpan(const std::vector<TabSpan>& spans, double position,
                      TabIndicatorAnimation animation) {
    if (spans.empty()) return {};
    const double last = double(spans.size() - 1);
    position = std::clamp(position, 0.0, last);
    const size_t from = size_t(std::floor(position));
    const double t = position - double(from);
    if (t <= 0 || from + 1 >= spans.size()) return spans[from];
    const TabSpan& a = spans[from];
    const TabSpan& b = spans[from + 1];
    double lead = t, trail = t;
    if (animation == TabIndicatorAnimation::Elastic) {
        lead = std::sin(t * std::numbers::pi / 2);
        trail = 1 - std::cos(t * std::numbers::pi / 2);
    }
    // The edge towards the next tab leads: the right one left to right, the
    // left one when the next tab lies to the left (right to left).
    const bool rightward = b.left >= a.left;
    const double tl = rightward ? trail : lead;
    const double tr = rightward ? lead : trail;
    return {a.left + (b.left - a.left) * tl, a.right + (b.right - a.right) * tr};
}

}  // namespace zuna
