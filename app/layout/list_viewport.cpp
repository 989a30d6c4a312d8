#include "list_viewport.h"

#include <algorithm>
#include <cmath>

#include "axis.h"
#include "box_constraints.h"
#include "strided_range.h"

namespace zuna {

namespace {

double gapOf(const ListViewportParams& params) { return std::max(0.0, params.spacing); }

BoxConstraints itemConstraints(const ListViewportParams& params, double minMain, double maxMain) {
    const bool crossBounded = std::isfinite(params.crossExtent);
    return constraintsAlong(params.axis, minMain, maxMain, crossBounded ? params.crossExtent : 0,
                            params.crossExtent);
}

}  // namespace

ViewportItems layoutFixedExtentList(const ListViewportParams& params, const MeasureItem& measure) {
    ViewportItems result;
    const int n = std::max(0, params.itemCount);
    if (n == 0) return result;
    const double extent = std::max(0.0, *params.itemExtent);
    const double stride = extent + gapOf(params);
    result.totalExtent = n * extent + (n - 1) * gapOf(params);

    const MaterialisedSpan span =
        materialisedSpan(params.scrollOffset, params.viewportExtent, params.cacheExtent);
    const IndexRange range = stridedRange(span.start, span.end, extent, stride, n);
    const BoxConstraints constraints = itemConstraints(params, extent, extent);
    result.items.reserve(static_cast<std::size_t>(range.size()));
    for (int i = range.first; i < range.last; ++i) {
        result.items.push_back(
            {i, offsetAlong(params.axis, i * stride, 0), measure(i, constraints)});
    }
    return result;
}

void ListViewport::forgetAll() {
    extents_.clear();
    anchor_ = -1;
}

void ListViewport::prepare(const ListViewportParams& params) {
    // Extents measured at another cross extent (a resized window) no longer hold.
    if (crossExtent_ != params.crossExtent) {
        crossExtent_ = params.crossExtent;
        forgetAll();
    }
    if (extents_.count() != params.itemCount) extents_.resize(params.itemCount);
    if (anchor_ >= extents_.count()) anchor_ = -1;
}

ViewportItems ListViewport::layout(const ListViewportParams& params, const MeasureItem& measure) {
    if (params.itemExtent) return layoutFixedExtentList(params, measure);
    prepare(params);
    ViewportItems result;
    const int n = extents_.count();
    if (n == 0) return result;

    const double gap = gapOf(params);
    const BoxConstraints constraints = itemConstraints(params, 0, kUnbounded);
    std::optional<Size> seed;
    if (extents_.measuredCount() == 0) {
        seed = measure(0, constraints);
        extents_.setExtent(0, mainOf(params.axis, *seed));
        extents_.setEstimate(extents_.averageMeasured());
    }
    const double previousBefore = anchor_ >= 0 ? extents_.offsetOf(anchor_, gap) : 0;

    const MaterialisedSpan span =
        materialisedSpan(params.scrollOffset, params.viewportExtent, params.cacheExtent);
    // The first item ending after the span's start is the last one starting
    // at or before start + gap.
    const int first = extents_.lastStartingAtOrBefore(span.start + gap, gap);
    double position = extents_.offsetOf(first, gap);
    for (int i = first; i < n && position < span.end; ++i) {
        const Size size = i == 0 && seed ? *seed : measure(i, constraints);
        extents_.setExtent(i, mainOf(params.axis, size));
        result.items.push_back({i, offsetAlong(params.axis, position, 0), size});
        position += mainOf(params.axis, size) + gap;
    }

    // The estimate follows the average only while nothing shown depends on
    // it; otherwise each new measurement would shift everything below the
    // unmeasured items, by far more than the screen holds.
    if (extents_.measuredBefore(first) == first) extents_.setEstimate(extents_.averageMeasured());
    result.totalExtent = extents_.offsetOf(n, gap) - gap;
    if (result.items.empty()) return result;

    // Scrolling back measures items above those shown before, which moves
    // them by what the measurements differ from the estimate.
    const bool scrolledBack = anchor_ > first && anchor_ <= result.items.back().index;
    if (scrolledBack) result.scrollCorrection = extents_.offsetOf(anchor_, gap) - previousBefore;
    anchor_ = first;
    return result;
}

}  // namespace zuna
