#pragma once

#include <optional>

#include "extent_index.h"
#include "utils/parsers/enums.h"
#include "viewport_items.h"

namespace zuna {

struct ListViewportParams {
    Axis axis = Axis::Vertical;
    int itemCount = 0;
    double scrollOffset = 0;
    double viewportExtent = 0;  // along the axis; unbounded materialises every item
    // Across the axis: items are laid out tight to it when bounded.
    double crossExtent = 0;
    double cacheExtent = 250;
    double spacing = 0;  // between items; below zero counts as zero
    // Every item this long along the axis: offsets are then pure arithmetic.
    std::optional<double> itemExtent{};
};

// A lazily built list. It remembers the extents it measured so that offsets
// stay put as the list scrolls to and fro, and a layout measures only the
// items it materialises: the cost follows the visible items, not the list's
// length. Unmeasured items count at the average measured extent, refreshed
// whenever no item on screen has unmeasured items before it.
class ListViewport {
public:
    // Materialises the items overlapping the visible part and the cache
    // around it, each through `measure`. Before anything is measured the first
    // item is measured as well, to have an estimate for the rest.
    ViewportItems layout(const ListViewportParams& params, const MeasureItem& measure);

    // An item's content changed: measure it again when it is next materialised.
    void forget(int index) { extents_.forget(index); }
    // The items changed wholesale.
    void forgetAll();

    const ExtentIndex& extents() const { return extents_; }

private:
    void prepare(const ListViewportParams& params);

    ExtentIndex extents_;
    std::optional<double> crossExtent_;  // what the measured extents were measured at
    int anchor_ = -1;                    // the first item of the previous layout
};

// The fixed-extent case on its own, needing no memory.
ViewportItems layoutFixedExtentList(const ListViewportParams& params, const MeasureItem& measure);

}  // namespace zuna
