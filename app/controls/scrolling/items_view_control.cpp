/*
 * The shared machinery of lists and grids. updateItems stores the shared settings, updates the
 * scroll wrapper and reconciles children, either all at once through eager_ or on demand through
 * lazy_. layout checks for an unbounded height, then layoutItems builds a Frame from the scroll
 * position and the constraints. It lets the subclass place items through a measure callback that
 * builds and lays out hosts, sets the scroll dimensions, and moves each placed host to its offset.
 * Each scroll reruns layoutItems with the last constraints.
 */
#include "items_view_control.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "controls/core/common_props.h"
#include "controls/core/control_host.h"
#include "layout/axis.h"
#include "layout/box_constraints.h"
#include "utils/parsers/numbers.h"

namespace zuna {
ItemsViewControl::ItemsViewControl(ControlPtr control, const BuildContext& context)
    : ViewportElement(std::move(control), context),
      root_(std::make_unique<QQuickItem>()),
      scroll_(this->control(), ScrollableControl::Mode::OwnViewport) {
    scroll_.item()->setParentItem(root_.get());
    // Scrolling changes which items are in view, so placement runs again in the same space.
    scroll_.onScrolled = [this] { layoutAgain(); };
}

ItemsViewControl::~ItemsViewControl() = default;

QQuickItem* ItemsViewControl::item() const {
    return root_.get();
}

size_t ItemsViewControl::builtItemCount() const {
    return onDemand_ ? lazy_.size() : eager_.size();
}

void ItemsViewControl::updateItems(const Items& items) {
    horizontal_ = items.horizontal;
    reverse_ = items.reverse;
    onDemand_ = items.onDemand;
    spacing_ = items.spacing;
    cacheExtent_ = items.cacheExtent;
    padding_ = items.padding;
    scroll_.update(context(), items.scroll, horizontal_ ? Axis::Horizontal : Axis::Vertical, reverse_);

    // Controls are compared by pointer, position by position, over the shorter of the two lists;
    // positions beyond it are not listed, and the new count is passed instead.
    std::vector<ControlPtr> next = items.controls;
    std::vector<int> replaced;
    const size_t kept = std::min(next.size(), controls_.size());
    for (size_t i = 0; i < kept; ++i) {
        if (next[i] != controls_[i]) replaced.push_back(int(i));
    }
    itemsReplaced(replaced, int(next.size()));
    controls_ = std::move(next);
    // Each mode empties the other store, so switching mode rebuilds every item's element.
    if (onDemand_) {
        eager_.clear();
        lazy_.setContext(context());
    } else {
        lazy_.clear();
        eager_.reconcile(controls_, context(), contentItem(), host());
    }
}

ControlHost* ItemsViewControl::itemHost(int index) {
    // In the eager mode the hosts follow the order of controls_; the index is not checked.
    if (!onDemand_) return &eager_[size_t(index)];
    // obtain marks the host as used in this pass, so the sweep at the end of layoutItems keeps it.
    return lazy_.obtain(controls_[size_t(index)], context(), contentItem(), host());
}

bool ItemsViewControl::unboundedCross(const BoxConstraints& constraints) const {
    const Control& c = *control();
    // Only a horizontal view fails, and only when the height is unbounded, no "height" is set and
    // expand is not positive.
    return horizontal_ && !hasBoundedHeight(constraints) && !getDouble(c, "height") &&
           readExpand(c).value_or(0) <= 0;
}

Size ItemsViewControl::layout(const BoxConstraints& constraints) {
    constraints_ = constraints;
    if (unboundedCross(constraints)) {
        error_.show(*this, root_.get(),
                    "Error displaying " + control()->type() + "Control: height is unbounded.",
                    "Set a fixed height, a non-zero expand, or place inside a control with bounded "
                    "height.");
    } else {
        error_.clear();
    }
    scroll_.item()->setVisible(!error_);
    // While the error shows, its element takes the layout and no item is placed or built.
    if (error_) return error_.layout(constraints);
    return layoutItems(constraints, false);
}

// Padding along the axis follows the scroll direction: a reversed view
// starts at its far edge.
double ItemsViewControl::leadingPadding() const {
    if (horizontal_) return reverse_ ? padding_.right : padding_.left;
    return reverse_ ? padding_.bottom : padding_.top;
}

double ItemsViewControl::trailingPadding() const {
    if (horizontal_) return reverse_ ? padding_.left : padding_.right;
    return reverse_ ? padding_.top : padding_.bottom;
}

Offset ItemsViewControl::contentOffset(double main, double extent, double cross) const {
    const Axis axis = horizontal_ ? Axis::Horizontal : Axis::Vertical;
    const double lead = leadingPadding() + main;
    // A reversed content hangs from its far end: items extend backwards.
    const double along = reverse_ ? -(lead + extent) : lead;
    return offsetAlong(axis, along, (horizontal_ ? padding_.top : padding_.left) + cross);
}

void ItemsViewControl::layoutAgain() {
    if (constraints_ && !error_) layoutItems(*constraints_, false);
}

double ItemsViewControl::mainAt(QPointF point) const {
    const double along = horizontal_ ? point.x() : point.y();
    // The reverse of contentOffset along the axis: a reversed point at -60 with a leading padding
    // of 10 gives 50, its distance from the far end.
    return (reverse_ ? -along : along) - leadingPadding();
}

std::optional<double> ItemsViewControl::prototypeExtent(const Frame& frame, const MeasureItem& measure,
                                                        ControlHost* prototype, bool firstItemPrototype) {
    const bool crossBounded = std::isfinite(frame.crossExtent);
    // The main axis is left free from 0 to unbounded. Across, the item is held to exactly
    // crossExtent when that is finite, and is left free otherwise.
    const BoxConstraints free =
        constraintsAlong(frame.axis, 0, kUnbounded, crossBounded ? frame.crossExtent : 0, frame.crossExtent);
    if (prototype) return mainOf(frame.axis, prototype->layout(free));
    // Measuring item 0 builds its host if it had none.
    if (firstItemPrototype && frame.itemCount > 0) return mainOf(frame.axis, measure(0, free));
    return std::nullopt;
}

Size ItemsViewControl::layoutItems(const BoxConstraints& constraints, bool clampedOnce) {
    const Axis axis = horizontal_ ? Axis::Horizontal : Axis::Vertical;
    ScrollPosition& position = scroll_.position();
    const double maxMain = maxMainOf(axis, constraints);
    const double maxCross = maxCrossOf(axis, constraints);
    const bool shrinkWrap = !std::isfinite(maxMain);
    const double crossPadding =
        horizontal_ ? padding_.top + padding_.bottom : padding_.left + padding_.right;

    Frame frame;
    frame.axis = axis;
    frame.itemCount = int(controls_.size());
    // Counted from the start of the items, not the padding: 30 pixels scrolled with a leading
    // padding of 10 gives 20.
    frame.scrollOffset = position.pixels() - leadingPadding();
    frame.viewportExtent = shrinkWrap ? kUnbounded : maxMain;
    frame.crossExtent =
        std::isfinite(maxCross) ? std::max(0.0, maxCross - crossPadding) : kUnbounded;
    // When everything is built, an unbounded cache makes placement reach every item.
    frame.cacheExtent = onDemand_ ? std::max(0.0, cacheExtent_) : kUnbounded;

    double widest = 0;
    // The widest item across sets the view's cross size when the constraints leave that size
    // unbounded.
    const MeasureItem measure = [&](int index, const BoxConstraints& c) {
        const Size size = itemHost(index)->layout(c);
        widest = std::max(widest, crossOf(axis, size));
        return size;
    };
    const ViewportItems placed = placeItems(frame, measure);
    if (placed.scrollCorrection != 0) position.correctBy(placed.scrollCorrection);

    const double contentExtent = leadingPadding() + placed.totalExtent + trailingPadding();
    const double cross = std::isfinite(maxCross) ? maxCross : widest + crossPadding;
    const Size size =
        constrain(constraints, sizeAlong(axis, shrinkWrap ? contentExtent : maxMain, cross));
    const double before = position.pixels();
    // The scroll range is the content beyond the viewport, never negative: 1000 of content in a
    // 400 viewport gives 600.
    scroll_.setDimensions(size, std::max(0.0, contentExtent - mainOf(axis, size)));
    // Pulled back into a shorter range, the view shows other items.
    if (position.pixels() != before && !clampedOnce) return layoutItems(constraints, true);

    for (const ItemPlacement& p : placed.items) {
        itemHost(p.index)->setOffset(
            contentOffset(mainOf(axis, p.offset), mainOf(axis, p.size), crossOf(axis, p.offset)));
    }
    // Runs after the offsets are set, because itemHost in that loop also marks hosts used;
    // anything not measured or placed in this pass is dropped.
    if (onDemand_) lazy_.sweep();
    itemsPlaced(frame, placed);
    return size;
}

}  // namespace zuna
