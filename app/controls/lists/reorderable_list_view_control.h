#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "controls/core/implicit_value.h"
#include "controls/core/declared_element.h"
#include "controls/lists/lists_props.h"
#include "controls/scrolling/items_view_control.h"
#include "layout/list_viewport.h"

class QTimer;

namespace zuna {

class ContentSlot;
class DecorationItem;
class ReorderGesture;

// "ReorderableListView": a lazily built list whose items the user drags to
// a new place, by a handle at each item's end, a long press on the item,
// or the item's own ReorderableDragHandle. While an item is dragged it
// follows the pointer, lifted, and the others make room for it; the list
// scrolls when the pointer nears its ends. On the drop the list moves the
// item in its own copy of the items at once, then tells the program, which
// usually answers with the same order. A header and a footer stay in place.
class ReorderableListViewControl final : public DeclaredElement<ReorderableListViewProps, ItemsViewControl> {
public:
    ReorderableListViewControl(ControlPtr control, const BuildContext& context);
    ~ReorderableListViewControl() override;

    Size layout(const BoxConstraints& constraints) override;

private:
    void apply() override;
    void showItems();
    ViewportItems placeItems(const Frame& frame, const MeasureItem& measure) override;
    void itemsReplaced(const std::vector<int>& indices, int count) override;
    void itemsPlaced(const Frame& frame, const ViewportItems& items) override;

    // Items of the list by position among the reorderable ones (-1: none).
    int itemAt(QPointF scene, bool handleOnly) const;
    void startDrag(int index, QPointF scene);
    void moveDrag(QPointF scene);
    void endDrag(bool dropped);
    void settle();
    void queueLayout();
    void autoScroll();
    int targetIndex() const;
    ContentSlot& handle(size_t i);

    // Where the reorderable items start among the list's (after the header).
    int first_ = 0;
    std::vector<ControlPtr> given_;  // the program's items, as last seen
    std::vector<ControlPtr> order_;  // the list's own copy, reordered at once

    struct Drag {
        int from = 0;
        ControlPtr item;
        double grab = 0;    // from the item's start to the pointer, along the axis
        double extent = 0;  // the item's length along the axis
        double pointer = 0;  // along the axis, in the items' coordinates
        QPointF scene;
        int to = 0;
        bool settling = false;
    };
    std::optional<Drag> drag_;
    // The placements of the last layout before any drag shift: where items are.
    std::vector<ItemPlacement> placed_;
    std::unordered_map<const Control*, ImplicitValue<double>> shifts_;
    ImplicitValue<double> settle_;
    std::unique_ptr<ReorderGesture> gesture_;
    std::unique_ptr<QTimer> scroller_;
    DecorationItem* lift_;
    std::vector<std::unique_ptr<ContentSlot>> handles_;
    std::vector<QRectF> handleRects_;  // in the content's coordinates, for presses
    std::vector<int> handleItems_;     // the item of each handle
    ListViewport viewport_;
    Color handleColor_;
    bool layoutQueued_ = false;
};

}  // namespace zuna
