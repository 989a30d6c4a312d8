#pragma once

#include <optional>

#include "utils/parsers/enums.h"
#include "viewport_items.h"

namespace zuna {

// A lazily built grid of equal cells, filled a line at a time across the axis.
struct GridViewportParams {
    Axis axis = Axis::Vertical;
    int itemCount = 0;
    double scrollOffset = 0;
    double viewportExtent = 0;  // along the axis
    // Across the axis; must be bounded: an unbounded one gives no cells.
    double crossExtent = 0;
    double cacheExtent = 250;
    int runsCount = 1;  // cells per line, unless maxCrossExtent is set
    // Cells at most this wide across; the number per line follows from the space.
    std::optional<double> maxCrossExtent{};
    double childAspectRatio = 1;  // cell extent across ÷ along the axis
    double spacing = 10;          // between lines, along the axis
    double runSpacing = 10;       // between cells of a line, across it
};

struct GridCells {
    int perLine = 1;
    double main = 0;   // a cell's extent along the axis
    double cross = 0;  // and across it
};

GridCells gridCells(const GridViewportParams& params);

// Materialises the cells overlapping the visible part and the cache around
// it, each through `measure` with tight constraints; the range is computed,
// so the cost follows the visible cells, not the item count.
ViewportItems layoutGridViewport(const GridViewportParams& params, const MeasureItem& measure);

}  // namespace zuna
