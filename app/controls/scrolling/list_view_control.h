#pragma once

#include <QColor>
#include <memory>
#include <optional>
#include <vector>

#include "controls/core/declared_element.h"
#include "controls/scrolling/scrolling_props.h"
#include "items_view_control.h"
#include "layout/list_viewport.h"

namespace zuna {

// A long scrolling list: items one after another along the axis, with
// optional gaps holding divider lines, a fixed or prototyped item extent,
// and only the items in view (plus the cache) built.
class ListViewControl final : public DeclaredElement<ListViewProps, ItemsViewControl> {
public:
    ListViewControl(ControlPtr control, const BuildContext& context);
    ~ListViewControl() override;

    Size layout(const BoxConstraints& constraints) override;

private:
    void apply() override;
    ViewportItems placeItems(const Frame& frame, const MeasureItem& measure) override;
    void itemsReplaced(const std::vector<int>& indices, int count) override;
    void itemsPlaced(const Frame& frame, const ViewportItems& items) override;
    // The extent every item gets: "item_extent", else the prototype's.
    std::optional<double> fixedExtent(const Frame& frame, const MeasureItem& measure);

    ListViewport viewport_;
    ChildHost prototype_;
    std::unique_ptr<QQuickItem> prototypeParent_;  // hidden: the prototype only measures
    std::optional<double> itemExtent_;
    bool firstItemPrototype_ = false;
    double dividerThickness_ = 0;
    QColor dividerColor_;
    std::vector<std::unique_ptr<QQuickItem>> dividers_;  // reused between layouts
};

}  // namespace zuna
