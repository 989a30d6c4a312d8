#pragma once

#include <QRectF>
#include <functional>
#include <memory>
#include <optional>

#include "controls/core/child_hosts.h"
#include "controls/core/content_slot.h"
#include "controls/paint/ink_item.h"
#include "utils/parsers/text_style.h"

class QQuickItem;

namespace zuna {

class DecorationItem;
class Element;
class PointerItem;
class Tooltip;

// How a destination is drawn in its current state.
struct DestinationLook {
    Color icon;
    std::optional<double> iconSize;
    TextStyle label;  // with its colour
    InkItem::Look ink;
    bool showLabel = true;
};

// What a destination shows when its icon or label is missing; no label
// error: the label may be missing.
struct DestinationErrors {
    ContentSlot::Error icon;
    std::optional<ContentSlot::Error> label;
};

// One destination of a navigation bar, rail or drawer: an area that takes
// taps and hover, a state layer where the owner puts the indicator, and the
// destination's icon (its selected icon while selected) and label, read
// from the destination's control as a part of the owner's. A destination
// of a type the owner does not read (`part` false) is shown whole through
// its host, and still picks when tapped.
class DestinationCell {
public:
    DestinationCell(ControlPtr destination, bool part, QQuickItem* parent);
    ~DestinationCell();
    DestinationCell(const DestinationCell&) = delete;
    DestinationCell& operator=(const DestinationCell&) = delete;

    const ControlPtr& control() const { return destination_; }
    bool part() const { return part_; }
    bool enabled() const { return enabled_; }

    // Re-reads the destination; a tap runs onTap while it is enabled.
    void update(const Element& owner, bool selected, bool enabled, const DestinationLook& look,
                const DestinationErrors& errors, std::function<void()> onTap);

    ContentSlot& icon() { return icon_; }
    ContentSlot& label() { return label_; }
    // The host of a destination shown whole; null for a part.
    ControlHost* whole() const { return whole_.get(); }
    // Whether the label slot shows something (a label, or its error).
    bool hasLabel() const { return !label_.empty(); }

    // The destination's box in the owner's content, and where its state
    // layer lies in it (the indicator's place), with that corner radius.
    void place(const QRectF& box, const QRectF& layer, double radius);
    // A colour of the destination's own in the layer's place (a drawer
    // row's "bgcolor" while not selected); none for nothing.
    void setFill(const std::optional<Color>& color);
    QRectF box() const;
    QRectF layer() const { return layer_; }
    QQuickItem* area() const;

private:
    ControlPtr destination_;
    bool part_;
    bool enabled_ = true;
    std::unique_ptr<PointerItem> area_;
    InkItem* ink_;
    DecorationItem* fill_;
    std::optional<Color> fillColor_;
    double radius_ = 0;
    ContentSlot icon_, label_;
    ChildHost whole_;
    std::unique_ptr<Tooltip> tooltip_;
    QRectF layer_;
};

}  // namespace zuna
