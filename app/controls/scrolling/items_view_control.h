#pragma once

#include <QPointF>
#include <memory>
#include <optional>
#include <vector>

#include "controls/core/child_hosts.h"
#include "controls/core/error_slot.h"
#include "layout/viewport_items.h"
#include "lazy_children.h"
#include "scrollable_control.h"
#include "viewport_element.h"

namespace zuna {

// An offset seen along an axis and across it.
inline double mainOf(Axis axis, Offset offset) {
    return axis == Axis::Horizontal ? offset.x : offset.y;
}
inline double crossOf(Axis axis, Offset offset) {
    return axis == Axis::Horizontal ? offset.y : offset.x;
}

// What lists and grids share: the items of "controls" along a scroll axis
// inside padding, possibly reversed, built as they come into view (or all
// at once), in a scrollable wrapper that they scroll by themselves. An
// unbounded scroll axis shrink-wraps the view to its items; a horizontal
// view in an unbounded height shows the error element instead. Subclasses
// decide where the items go.
class ItemsViewControl : public ViewportElement {
public:
    ~ItemsViewControl() override;

    QQuickItem* item() const override;
    Size layout(const BoxConstraints& constraints) override;

    // How many items have an element now.
    size_t builtItemCount() const;

protected:
    ItemsViewControl(ControlPtr control, const BuildContext& context);

    // The items' share of the viewport, inside the padding.
    struct Frame {
        Axis axis = Axis::Vertical;
        int itemCount = 0;
        double scrollOffset = 0;
        double viewportExtent = 0;  // along the axis; unbounded when shrink-wrapping
        double crossExtent = 0;     // across it; may be unbounded
        double cacheExtent = 0;     // unbounded when everything is built
    };
    // What lists and grids share, as each reads it from its own properties;
    // once per build.
    struct Items {
        const std::vector<ControlPtr>& controls;
        bool horizontal = false;
        bool reverse = false;
        bool onDemand = true;
        double spacing = 0;
        double cacheExtent = 0;
        EdgeInsets padding;
        ScrollableControl::Settings scroll;
    };
    void updateItems(const Items& items);
    // The shared settings of a list's or a grid's props.
    template <typename P>
    static Items itemsOf(const P& p) {
        return {p.controls,    p.horizontal,  p.reverse, p.buildControlsOnDemand, p.spacing,
                p.cacheExtent, p.padding.value_or(EdgeInsets{}), ScrollableControl::settingsOf(p)};
    }
    virtual ViewportItems placeItems(const Frame& frame, const MeasureItem& measure) = 0;
    // A viewport's parameters as far as the frame gives them.
    template <typename Params>
    static Params paramsOf(const Frame& frame) {
        Params params;
        params.axis = frame.axis;
        params.itemCount = frame.itemCount;
        params.scrollOffset = frame.scrollOffset;
        params.viewportExtent = frame.viewportExtent;
        params.crossExtent = frame.crossExtent;
        params.cacheExtent = frame.cacheExtent;
        return params;
    }
    // Items at these positions are other controls than before.
    virtual void itemsReplaced(const std::vector<int>&, int /*count*/) {}
    // Everything is where it goes; a subclass adds what lies between items.
    virtual void itemsPlaced(const Frame&, const ViewportItems&) {}

    // The extent every item gets from a prototype: the given control's, else
    // the first item's when asked; nothing otherwise.
    static std::optional<double> prototypeExtent(const Frame& frame, const MeasureItem& measure,
                                                 ControlHost* prototype, bool firstItemPrototype);

    double spacing() const { return spacing_; }
    bool onDemand() const { return onDemand_; }
    QQuickItem* contentItem() const { return scroll_.contentItem(); }
    QQuickItem* viewportItem() const { return scroll_.item(); }
    ScrollPosition& position() { return scroll_.position(); }
    bool isHorizontal() const { return horizontal_; }
    // The host of the item at that index (built if it was not).
    ControlHost* itemHost(int index);
    // Places the items again in the same space (they moved, not the list).
    void layoutAgain();
    // Where a point of the content lies along the axis, as placements count.
    double mainAt(QPointF contentPoint) const;
    // Where a thing that starts at `main` and is `extent` long along the
    // axis and starts at `cross` across it goes, in content coordinates.
    Offset contentOffset(double main, double extent, double cross) const;

private:
    Size layoutItems(const BoxConstraints& constraints, bool clampedOnce);
    bool unboundedCross(const BoxConstraints& constraints) const;

    double leadingPadding() const;
    double trailingPadding() const;

    std::unique_ptr<QQuickItem> root_;
    ScrollableControl scroll_;
    std::vector<ControlPtr> controls_;
    LazyChildren lazy_;
    ChildHosts eager_;
    ErrorSlot error_;

    bool horizontal_ = false;
    bool reverse_ = false;
    bool onDemand_ = true;
    double spacing_ = 0;
    double cacheExtent_ = 250;
    EdgeInsets padding_{};
    std::optional<BoxConstraints> constraints_;  // of the last layout
};

}  // namespace zuna
