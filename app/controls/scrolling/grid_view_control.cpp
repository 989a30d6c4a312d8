/*
 * The grid form of the items view. apply copies the grid's own properties and passes the shared
 * ones to updateItems. placeItems fills the grid viewport parameters from the frame and those
 * fields, and layoutGridViewport decides where each cell goes.
 */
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
    updateItems(itemsOf(p));
}

ViewportItems GridViewControl::placeItems(const Frame& frame, const MeasureItem& measure) {
    auto params = paramsOf<GridViewportParams>(frame);
    params.runsCount = runsCount_;
    params.maxCrossExtent = maxExtent_;
    params.childAspectRatio = childAspectRatio_;
    params.spacing = spacing();
    params.runSpacing = runSpacing_;
    return layoutGridViewport(params, measure);
}

}  // namespace zuna
