#include "grid_view_control.h"

#include "layout/grid_viewport.h"
#include "utils/parsers/numbers.h"

namespace zuna {

GridViewControl::GridViewControl(ControlPtr control, const BuildContext& context)
    : ItemsViewControl(std::move(control), context, 10.0) {}

void GridViewControl::readProperties(const Control& c) {
    runsCount_ = int(getInt(c, "runs_count", 1));
    maxExtent_ = getDouble(c, "max_extent");
    childAspectRatio_ = getDouble(c, "child_aspect_ratio", 1.0);
    runSpacing_ = getDouble(c, "run_spacing", 10.0);
}

ViewportItems GridViewControl::placeItems(const Frame& frame, const MeasureItem& measure) {
    GridViewportSpec spec;
    spec.axis = frame.axis;
    spec.itemCount = frame.itemCount;
    spec.scrollOffset = frame.scrollOffset;
    spec.viewportExtent = frame.viewportExtent;
    spec.crossExtent = frame.crossExtent;
    spec.cacheExtent = frame.cacheExtent;
    spec.runsCount = runsCount_;
    spec.maxCrossExtent = maxExtent_;
    spec.childAspectRatio = childAspectRatio_;
    spec.spacing = spacing();
    spec.runSpacing = runSpacing_;
    return layoutGridViewport(spec, measure);
}

}  // namespace zuna
