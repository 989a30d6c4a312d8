#include "grid_view_control.h"

#include "layout/grid_viewport.h"

namespace zuna {

GridViewControl::GridViewControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context) {}

void GridViewControl::apply() {
    const GridViewProps& p = props();
    runsCount_ = int(p.runsCount);
    maxExtent_ = p.maxExtent;
    childAspectRatio_ = p.childAspectRatio;
    runSpacing_ = p.runSpacing;
    updateItems({p.controls, p.horizontal, p.reverse, p.buildControlsOnDemand, p.spacing, p.cacheExtent,
                 p.padding.value_or(EdgeInsets{})});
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
