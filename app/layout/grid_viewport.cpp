#include "grid_viewport.h"

#include <algorithm>
#include <cmath>

#include "axis.h"
#include "box_constraints.h"
#include "strided_range.h"

namespace zuna {

GridCells gridCells(const GridViewportSpec& spec) {
    GridCells cells;
    if (spec.maxCrossExtent && *spec.maxCrossExtent > 0) {
        // The fewest cells that keep each at most the maximum, spacing between them:
        // n × max + (n − 1) × runSpacing ≥ crossExtent.
        const double perLine = std::ceil((spec.crossExtent + spec.runSpacing) /
                                         (*spec.maxCrossExtent + spec.runSpacing));
        cells.perLine = static_cast<int>(std::clamp(perLine, 1.0, 1e6));
    } else {
        cells.perLine = std::max(1, spec.runsCount);
    }
    cells.cross = std::max(0.0, (spec.crossExtent - spec.runSpacing * (cells.perLine - 1)) /
                                    cells.perLine);
    const double ratio = spec.childAspectRatio > 0 ? spec.childAspectRatio : 1;
    cells.main = cells.cross / ratio;
    return cells;
}

ViewportItems layoutGridViewport(const GridViewportSpec& spec, const MeasureItem& measure) {
    ViewportItems result;
    if (spec.itemCount <= 0 || !std::isfinite(spec.crossExtent)) return result;
    const GridCells cells = gridCells(spec);
    const int lines = (spec.itemCount + cells.perLine - 1) / cells.perLine;
    const double gap = std::max(0.0, spec.spacing);
    const double lineStride = cells.main + gap;
    result.totalExtent = lines * cells.main + (lines - 1) * gap;

    const MaterialisedSpan span =
        materialisedSpan(spec.scrollOffset, spec.viewportExtent, spec.cacheExtent);
    const IndexRange range = stridedRange(span.start, span.end, cells.main, lineStride, lines);
    const int first = range.first * cells.perLine;
    const int last = std::min(spec.itemCount, range.last * cells.perLine);
    const BoxConstraints constraints = tight(sizeAlong(spec.axis, cells.main, cells.cross));
    const double cellStride = cells.cross + spec.runSpacing;
    for (int i = first; i < last; ++i) {
        const Offset offset = offsetAlong(spec.axis, (i / cells.perLine) * lineStride,
                                          (i % cells.perLine) * cellStride);
        result.items.push_back({i, offset, measure(i, constraints)});
    }
    return result;
}

}  // namespace zuna
