#pragma once

#include <optional>

#include "controls/core/declared_element.h"
#include "controls/scrolling/scrolling_props.h"
#include "items_view_control.h"

namespace zuna {

// A scrolling grid of equal cells: "runs_count" cells per line, or as many
// as fit at most "max_extent" wide, shaped by "child_aspect_ratio"; only
// the cells in view (plus the cache) built.
class GridViewControl final : public DeclaredElement<GridViewProps, ItemsViewControl> {
public:
    GridViewControl(ControlPtr control, const BuildContext& context);

private:
    void apply() override;
    ViewportItems placeItems(const Frame& frame, const MeasureItem& measure) override;

    int runsCount_ = 1;
    std::optional<double> maxExtent_;
    double childAspectRatio_ = 1;
    double runSpacing_ = 10;
};

}  // namespace zuna
