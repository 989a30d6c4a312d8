/*
 * Runs a reorderable list on top of the items view. The gesture reports handle presses, long
 * presses, moves and the drop, and this control turns them into a Drag state that each layout
 * reads. Each layout records where items were placed, draws the dragged item at the pointer over a
 * lifted surface, shifts the items between its origin and target by animated amounts, and places
 * the default handles; the next press is tested against their rectangles. On a drop the item
 * animates into its slot, then order_ is changed and the program gets a "reorder" event. given_
 * lets apply tell when the program sends a different list.
 */
#include "reorderable_list_view_control.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>

#include "controls/core/builtin_icons.h"
#include "controls/core/content_slot.h"
#include "controls/core/control_host.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "layout/axis.h"
#include "layout/box_constraints.h"
#include "reorder_gesture.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

constexpr double kHandleSize = 24;
constexpr double kHandleEndGap = 8;
constexpr double kHandleReach = 8;  // presses this far round a handle still take it
constexpr double kLiftElevation = 6;
constexpr double kScrollEdge = 48;  // the pointer this near an end scrolls the list
constexpr double kScrollStep = 12;  // pixels a frame at the very end, at velocity scalar 1
constexpr int kFrameMs = 16;
constexpr Duration kMakeRoomTime{150'000};
constexpr Duration kSettleTime{150'000};

// Does a drag handle part of an item lie under the point?
bool onDragHandle(QQuickItem* item, QPointF scene) {
    // Hidden items, and everything inside them, never count as a handle.
    if (!item->isVisible()) return false;
    const bool inside = item->contains(item->mapFromScene(scene));
    if (inside && item->property("zunaDragHandle").toBool()) return true;
    // Children may reach outside an item that does not clip them.
    if (!inside && item->clip()) return false;
    const QList<QQuickItem*> children = item->childItems();
    return std::any_of(children.begin(), children.end(), [&](QQuickItem* c) { return onDragHandle(c, scene); });
}

}  // namespace

ReorderableListViewControl::ReorderableListViewControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      scroller_(std::make_unique<QTimer>()),
      lift_(new DecorationItem(contentItem())) {
    lift_->setVisible(false);
    // The lift surface sits above the resting items (Z 0) and below the dragged item (Z 2) and the
    // handles (Z 3).
    lift_->setZ(1);
    scroller_->setInterval(kFrameMs);
    QObject::connect(scroller_.get(), &QTimer::timeout, [this] { autoScroll(); });
    ReorderGesture::Hooks hooks;
    hooks.handleAt = [this](QPointF scene) { return itemAt(scene, true); };
    // A long press on the item body drags only when the default handles are shown.
    hooks.itemAt = [this](QPointF scene) { return props().showDefaultDragHandles ? itemAt(scene, false) : -1; };
    hooks.start = [this](int index, QPointF scene) { startDrag(index, scene); };
    hooks.move = [this](QPointF scene) { moveDrag(scene); };
    hooks.end = [this](bool dropped) { endDrag(dropped); };
    gesture_ = std::make_unique<ReorderGesture>(std::move(hooks));
}

ReorderableListViewControl::~ReorderableListViewControl() {
    // The gesture goes first, removing its window filter while the members its hooks use still
    // exist.
    gesture_.reset();
    handles_.clear();
}

Size ReorderableListViewControl::layout(const BoxConstraints& constraints) {
    // Watching is refreshed on each layout because the list may move to another window.
    gesture_->watch(item()->window());
    return ItemsViewControl::layout(constraints);
}

void ReorderableListViewControl::apply() {
    const ReorderableListViewProps& p = props();
    // The program's new items replace the list's own copy (usually with the same order).
    if (p.controls != given_) {
        given_ = p.controls;
        order_ = p.controls;
        if (drag_) {
            drag_.reset();
            shifts_.clear();
            scroller_->stop();
        }
    }
    handleColor_ = context().theme->scheme(ColorRole::OnSurfaceVariant);
    showItems();
    markNeedsLayout();
}

void ReorderableListViewControl::showItems() {
    const ReorderableListViewProps& p = props();
    std::vector<ControlPtr> items;
    // Two extra places are reserved for a header and a footer.
    items.reserve(order_.size() + 2);
    const bool header = p.header && p.header->visible();
    if (header) items.push_back(p.header);
    items.insert(items.end(), order_.begin(), order_.end());
    if (p.footer && p.footer->visible()) items.push_back(p.footer);
    // With a header, list index 1 is reorderable item 0; every index conversion subtracts first_.
    first_ = header ? 1 : 0;
    updateItems(Items{items, p.horizontal, p.reverse, p.buildControlsOnDemand, 0, p.cacheExtent,
                      p.padding.value_or(EdgeInsets{}), ScrollableControl::settingsOf(p)});
}

ViewportItems ReorderableListViewControl::placeItems(const Frame& frame, const MeasureItem& measure) {
    auto params = paramsOf<ListViewportParams>(frame);
    const ReorderableListViewProps& p = props();
    // Without a fixed itemExtent, the extent is measured from the first-item prototype.
    params.itemExtent = p.itemExtent ? p.itemExtent : prototypeExtent(frame, measure, nullptr, p.firstItemPrototype);
    return viewport_.layout(params, measure);
}

void ReorderableListViewControl::itemsReplaced(const std::vector<int>& indices, int) {
    for (int i : indices) viewport_.forget(i);
}

ContentSlot& ReorderableListViewControl::handle(size_t i) {
    while (handles_.size() <= i) handles_.push_back(std::make_unique<ContentSlot>());
    return *handles_[i];
}

void ReorderableListViewControl::itemsPlaced(const Frame& frame, const ViewportItems& placed) {
    placed_ = placed.items;
    const Axis axis = frame.axis;
    const int count = int(order_.size());
    const bool handles = props().showDefaultDragHandles;
    // A right-to-left vertical list puts the handle at the left, 8 from the item's start across
    // the axis.
    const bool endFirst = context().rtl && axis == Axis::Vertical;
    handleRects_.clear();
    handleItems_.clear();
    size_t used = 0;
    for (const ItemPlacement& place : placed.items) {
        const int k = place.index - first_;
        // The header and the footer take no part in the drag and get no handle.
        if (k < 0 || k >= count) continue;
        double main = mainOf(axis, place.offset);
        const double extent = mainOf(axis, place.size);
        const double cross = crossOf(axis, place.offset);
        ControlHost* host = itemHost(place.index);
        if (drag_ && k == drag_->from) {
            // While following the pointer, the item's start is pointer − grab; for example, a
            // pointer at 130 and a grab of 20 put its start at 110. While settling, the animated
            // settle_ value is used instead.
            main = drag_->settling ? settle_.value() : drag_->pointer - drag_->grab;
            const Offset at = contentOffset(main, extent, cross);
            host->setOffset(at);
            host->item()->setZ(2);
            const Size size = sizeAlong(axis, extent, crossOf(axis, place.size));
            SurfaceLook look;
            look.color = context().theme->scheme(ColorRole::Surface);
            look.elevation = kLiftElevation;
            lift_->setDecoration(surfaceDecoration(look, size));
            lift_->setBox(QRectF(at.x, at.y, size.width, size.height));
            lift_->setVisible(true);
        } else if (drag_) {
            // The others make room where the dragged item would land.
            const double room = (drag_->from < k && k <= drag_->to)   ? -drag_->extent
                                : (drag_->to <= k && k < drag_->from) ? drag_->extent
                                                                      : 0;
            // Shifts are keyed by control, so an item keeps its animation as layouts place it
            // again; the callback given queues a layout, and queueLayout merges the calls.
            ImplicitValue<double>& shift = shifts_[order_[size_t(k)].get()];
            shift.setTarget(room, ImplicitAnimation{kMakeRoomTime, Curve::EaseInOut}, [this] { queueLayout(); },
                            nullptr);
            main += shift.value();
            host->setOffset(contentOffset(main, extent, cross));
            host->item()->setZ(0);
        } else {
            host->item()->setZ(0);
        }
        if (!handles) continue;
        // The default handle sits at the item's end, across the axis.
        ContentSlot& slot = handle(used++);
        slot.showIcon(*this, contentItem(), Value(kDragHandleIcon), handleColor_, kHandleSize);
        slot.layout(loose(Size{kHandleSize, kHandleSize}));
        const double across = crossOf(axis, place.size);
        // With a cross offset of 0 and a width of 300, the handle sits at 300 − 8 − 24 = 268, or
        // at 8 when the end comes first.
        const double handleCross = endFirst ? cross + kHandleEndGap : cross + across - kHandleEndGap - kHandleSize;
        // The handle is centred along the item: an item 56 long puts the handle 16 after its
        // (shifted) start.
        const Offset at = contentOffset(main + (extent - kHandleSize) / 2, kHandleSize, handleCross);
        slot.setOffset(at);
        if (QQuickItem* icon = slot.item()) {
            icon->setZ(3);
            const QRectF rect(at.x, at.y, kHandleSize, kHandleSize);
            // Each 24 × 24 handle is hit over 40 × 40.
            handleRects_.push_back(rect.adjusted(-kHandleReach, -kHandleReach, kHandleReach, kHandleReach));
            handleItems_.push_back(k);
        }
    }
    // Slots past those used this layout are cleared, so handles for items scrolled away disappear.
    for (size_t i = used; i < handles_.size(); ++i) handles_[i]->clear();
    if (!drag_) lift_->setVisible(false);
}

int ReorderableListViewControl::itemAt(QPointF scene, bool handleOnly) const {
    // No new press is taken during a drag or while the list is disabled.
    if (drag_ || control()->disabled()) return -1;
    // Outside the view (scrolled away or clipped) nothing is pressed.
    if (!viewportItem()->contains(viewportItem()->mapFromScene(scene))) return -1;
    if (handleOnly) {
        const QPointF inContent = contentItem()->mapFromScene(scene);
        // The default handles are checked first, then each placed item is searched for a
        // ReorderableDragHandle mark.
        for (size_t i = 0; i < handleRects_.size(); ++i)
            if (handleRects_[i].contains(inContent)) return handleItems_[i];
    }
    const int count = int(order_.size());
    for (const ItemPlacement& place : placed_) {
        const int k = place.index - first_;
        if (k < 0 || k >= count) continue;
        // itemHost is not const, so this const lookup casts to call it.
        QQuickItem* item = const_cast<ReorderableListViewControl*>(this)->itemHost(place.index)->item();
        if (!item) continue;
        if (handleOnly ? onDragHandle(item, scene) : item->contains(item->mapFromScene(scene))) return k;
    }
    return -1;
}

void ReorderableListViewControl::queueLayout() {
    // Items that make room tick together: one layout for all of them.
    if (layoutQueued_) return;
    layoutQueued_ = true;
    // The scroller serves as the context, so the queued layout is dropped if the timer is
    // destroyed first; the flag is cleared before laying out so later ticks can queue again.
    QTimer::singleShot(0, scroller_.get(), [this] {
        layoutQueued_ = false;
        layoutAgain();
    });
}

void ReorderableListViewControl::startDrag(int index, QPointF scene) {
    const Axis axis = isHorizontal() ? Axis::Horizontal : Axis::Vertical;
    const auto place = std::find_if(placed_.begin(), placed_.end(),
                                    [&](const ItemPlacement& p) { return p.index == index + first_; });
    // An item that is not placed cannot be lifted, so no drag state is made.
    if (place == placed_.end()) return;
    Drag drag;
    drag.from = drag.to = index;
    drag.item = order_[size_t(index)];
    drag.pointer = mainAt(contentItem()->mapFromScene(scene));
    // grab keeps the pointer's place within the item: pressing 20 into an item that starts at 100
    // gives a pointer of 120 and a grab of 20.
    drag.grab = drag.pointer - mainOf(axis, place->offset);
    drag.extent = mainOf(axis, place->size);
    drag.scene = scene;
    drag_ = drag;
    control()->triggerEvent("reorder_start", Value(Map{{"old_index", int64_t(index)}}));
    // While dragging, autoScroll runs every 16 ms.
    scroller_->start();
    layoutAgain();
}

void ReorderableListViewControl::moveDrag(QPointF scene) {
    // Once settling, the item no longer follows the pointer.
    if (!drag_ || drag_->settling) return;
    drag_->scene = scene;
    drag_->pointer = mainAt(contentItem()->mapFromScene(scene));
    drag_->to = targetIndex();
    layoutAgain();
}

int ReorderableListViewControl::targetIndex() const {
    const Drag& d = *drag_;
    const Axis axis = isHorizontal() ? Axis::Horizontal : Axis::Vertical;
    // The target is judged by the dragged item's centre: a start at 110 with an extent of 50 gives
    // 135.
    const double centre = d.pointer - d.grab + d.extent / 2;
    const int count = int(order_.size());
    int firstPlaced = count, before = 0;
    for (const ItemPlacement& place : placed_) {
        const int k = place.index - first_;
        if (k < 0 || k >= count) continue;
        firstPlaced = std::min(firstPlaced, k);
        if (k == d.from) continue;
        // Each other placed item whose midpoint lies before that centre counts as coming before
        // it.
        if (mainOf(axis, place.offset) + mainOf(axis, place.size) / 2 < centre) ++before;
    }
    // Items before the built ones lie before the pointer too.
    before += firstPlaced - (d.from < firstPlaced ? 1 : 0);
    return std::clamp(before, 0, std::max(0, count - 1));
}

void ReorderableListViewControl::endDrag(bool dropped) {
    scroller_->stop();
    // A second end while settling is ignored.
    if (!drag_ || drag_->settling) return;
    // A cancel reports the original index as the new one.
    if (!dropped) drag_->to = drag_->from;
    control()->triggerEvent("reorder_end", Value(Map{{"new_index", int64_t(drag_->to)}}));
    if (!dropped) {
        drag_.reset();
        shifts_.clear();
        // Clearing the shifts and showing the unchanged order puts every item straight back.
        showItems();
        layoutAgain();
        return;
    }
    settle();
}

void ReorderableListViewControl::settle() {
    Drag& d = *drag_;
    const Axis axis = isHorizontal() ? Axis::Horizontal : Axis::Vertical;
    // The slot: where the item it displaces starts (moving up) or ends (moving down).
    std::optional<double> slot;
    for (const ItemPlacement& place : placed_) {
        if (place.index - first_ != d.to) continue;
        const double start = mainOf(axis, place.offset);
        // Moving down, the slot ends where the target ends: a target at 150, 50 long, with a
        // dragged extent of 50 gives 150. Moving up, it is the target's start.
        slot = d.to > d.from ? start + mainOf(axis, place.size) - d.extent : start;
    }
    const auto commit = [this] {
        // The drag is copied before being reset, because the reorder below needs its indices.
        const Drag done = *drag_;
        drag_.reset();
        shifts_.clear();
        ControlPtr moved = order_[size_t(done.from)];
        order_.erase(order_.begin() + done.from);
        // Erasing and then inserting puts the item at the target: moving 1 to 3 turns [A, B, C, D]
        // into [A, C, D, B].
        order_.insert(order_.begin() + done.to, moved);
        showItems();
        layoutAgain();
        control()->triggerEvent("reorder",
                                Value(Map{{"old_index", int64_t(done.from)}, {"new_index", int64_t(done.to)}}));
    };
    // If the target was not placed (scrolled away), the move is committed without animation.
    if (!slot) {
        commit();
        return;
    }
    d.settling = true;
    settle_ = ImplicitValue<double>();
    // The first target has no animation, so the value starts where the item is now; the second
    // animates to the slot and commits when it completes.
    settle_.setTarget(d.pointer - d.grab, std::nullopt, nullptr, nullptr);
    settle_.setTarget(*slot, ImplicitAnimation{kSettleTime, Curve::EaseOut}, [this] { layoutAgain(); }, commit);
}

void ReorderableListViewControl::autoScroll() {
    if (!drag_ || drag_->settling) return;
    const bool horizontal = isHorizontal();
    const QPointF at = viewportItem()->mapFromScene(drag_->scene);
    const double along = horizontal ? at.x() : at.y();
    const double extent = horizontal ? viewportItem()->width() : viewportItem()->height();
    // The step is kScrollStep scaled by autoScrollerVelocityScalar as lengthOr resolves it.
    const double speed = kScrollStep * lengthOr(props().autoScrollerVelocityScalar, 1, 100);
    double delta = 0;
    // Speed ramps with depth into the edge band: at 24 from the start, (48 − 24) / 48 = 0.5,
    // giving −6 at a scalar of 1.
    if (along < kScrollEdge) delta = -speed * std::min(1.0, (kScrollEdge - along) / kScrollEdge);
    else if (along > extent - kScrollEdge) delta = speed * std::min(1.0, (along - extent + kScrollEdge) / kScrollEdge);
    // In a reversed list the scroll direction flips, so pixels run the other way.
    if (props().reverse) delta = -delta;
    ScrollPosition& position = this->position();
    const ScrollMetrics& m = position.metrics();
    const double next = std::clamp(m.pixels + delta, m.minScrollExtent, m.maxScrollExtent);
    // At either scroll limit, or outside the edge bands, nothing moves.
    if (delta == 0 || next == m.pixels) return;
    position.jumpTo(next);
    // Scrolling moves the content under a still pointer, so the pointer's content position and the
    // target are worked out again.
    moveDrag(drag_->scene);
}

}  // namespace zuna
