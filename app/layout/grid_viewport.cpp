/*
 * Sizes the equal cells of a lazily built grid and materialises only those on lines overlapping
 * the visible span plus cache. gridCells derives the cells per line and each cell's extents across
 * and along the axis. layoutGridViewport turns the span into a range of lines with stridedRange,
 * turns lines into item indices and measures each cell tight to its size.
 */
#include "grid_viewport.h"

#include <algorithm>
#include <cmath>

#include "axis.h"
#include "box_constraints.h"
#include "strided_range.h"

namespace zuna {

GridCells gridCells(const GridViewportParams& params) {
    GridCells cells;
    if (params.maxCrossExtent && *params.maxCrossExtent > 0) {
        // The fewest cells that keep each at most the maximum, spacing between them:
        // n × max + (n − 1) × runSpacing ≥ crossExtent.
        const double perLine = std::ceil((params.crossExtent + params.runSpacing) /
                                         (*params.maxCrossExtent + params.runSpacing));
        cells.perLine = static_cast<int>(std::clamp(perLine, 1.0, 1e6));
    } else {
        cells.perLine = std::max(1, params.runsCount);
    }
    cells.cross = std::max(0.0, (params.crossExtent - params.runSpacing * (cells.perLine - 1)) /
                                    cells.perLine);
    // A ratio of zero or below counts as 1, which makes the cells square.
    const double ratio = params.childAspectRatio > 0 ? params.childAspectRatio : 1;
    cells.main = cells.cross / ratio;
    return cells;
}

ViewportItems layoutGridViewport(const GridViewportParams& params, const MeasureItem& measure) {
    ViewportItems result;
    if (params.itemCount <= 0 || !std::isfinite(params.crossExtent)) return result;
    const GridCells cells = gridCells(params);
    // Rounds up, because a partial last line still takes a line: 10 items at 4 per line give 3
    // lines.
    const int lines = (params.itemCount + cells.perLine - 1) / cells.perLine;
    const double gap = std::max(0.0, params.spacing);
    const double lineStride = cells.main + gap;
    result.totalExtent = lines * cells.main + (lines - 1) * gap;

    const MaterialisedSpan span =
        materialisedSpan(params.scrollOffset, params.viewportExtent, params.cacheExtent);
    const IndexRange range = stridedRange(span.start, span.end, cells.main, lineStride, lines);
    const int first = range.first * cells.perLine;
    // The last line may be partial, so the end index stops at the item count.
    const int last = std::min(params.itemCount, range.last * cells.perLine);
    const BoxConstraints constraints = tight(sizeAlong(params.axis, cells.main, cells.cross));
    const double cellStride = cells.cross + params.runSpacing;
    for (int i = first; i < last; ++i) {
        const Offset offset = offsetAlong(params.axis, (i / cells.perLine) * lineStride,
                                          (i % cells.perLine) * cellStride);
        result.items.push_back({i, offset, measure(i, constraints)});
    }
    return result;
}

}  // namespace zuna
