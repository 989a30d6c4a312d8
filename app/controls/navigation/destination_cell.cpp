/*
 * Builds one destination's items under the owner's content: a pointer area holding a fill and an
 * ink layer, plus either icon and label slots or a host that shows the destination whole. The
 * owner calls update on each change to rebuild content, tap handler, tooltip and look, then calls
 * place once layout has fixed the box and state layer. place reapplies the fill so that it follows
 * the new layer and radius. The destination is set to notify its parent, so its property changes
 * reach the owner.
 */
#include "destination_cell.h"

#include <QQuickItem>

#include "controls/core/element.h"
#include "controls/core/tooltip.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "controls/paint/pointer_item.h"

namespace zuna {
namespace {

// The selected icon while selected, when the destination has a usable one.
std::string_view iconName(const Control& destination, bool selected) {
    if (!selected) return "icon";
    // A selected icon counts when given as an int property or a child control; otherwise the plain
    // icon shows even while selected.
    if (destination.property("selected_icon").isInt() || destination.child("selected_icon"))
        return "selected_icon";
    return "icon";
}

}  // namespace

DestinationCell::DestinationCell(ControlPtr destination, bool part, QQuickItem* parent)
    : destination_(std::move(destination)),
      part_(part),
      area_(std::make_unique<PointerItem>(parent)) {
    fill_ = new DecorationItem(area_.get());
    // The fill sits under the ink at -1, and both sit under the icon and label.
    fill_->setZ(-2);
    fill_->setVisible(false);
    ink_ = new InkItem(area_.get());
    ink_->setZ(-1);
    area_->setFeedback(ink_);
    // The owner draws the destination from its properties: their changes rebuild it.
    destination_->setNotifyParent(true);
    // The slots only read from the destination here; update is what builds them.
    icon_.readFrom(destination_);
    label_.readFrom(destination_);
}

DestinationCell::~DestinationCell() {
    // The tooltip, slots and host are released before the members destroy the area, and the ink is
    // detached from the area's feedback.
    tooltip_.reset();
    icon_.clear();
    label_.clear();
    whole_ = ChildHost{};
    area_->setFeedback(nullptr);
}

QQuickItem* DestinationCell::area() const {
    return area_.get();
}

QRectF DestinationCell::box() const {
    return QRectF(area_->position(), area_->size());
}

void DestinationCell::update(const Element& owner, bool selected, bool enabled,
                             const DestinationLook& look, const DestinationErrors& errors,
                             std::function<void()> onTap) {
    enabled_ = enabled;
    ink_->setLook(look.ink);
    PointerItem::Handlers handlers;
    // A disabled destination gets empty handlers, so a tap does nothing.
    if (enabled) handlers.tap = std::move(onTap);
    area_->setHandlers(std::move(handlers));
    // A disabled destination shows no hover either.
    area_->setFeedback(enabled ? ink_ : nullptr);
    area_->setClickCursor(enabled);

    // A destination shown whole has its tooltip from its own host.
    const Value& tip = destination_->property("tooltip");
    // Only a part gets a tooltip here; it is updated from the current tip on each call and dropped
    // when disabled or when the tip is nil.
    if (enabled && part_ && !tip.isNil()) {
        if (!tooltip_) tooltip_ = std::make_unique<Tooltip>();
        tooltip_->update(tip, area_.get(), owner.context());
    } else {
        tooltip_.reset();
    }

    // Shown whole: the slots are emptied and the host reconciles the control into the area; no
    // icon or label is built.
    if (!part_) {
        icon_.clear();
        label_.clear();
        whole_.reconcile(destination_, owner.context(), area_.get(), owner.host());
        return;
    }
    // As a part, any host left from showing it whole is dropped.
    whole_ = ChildHost{};
    icon_.buildIconOrWidget(owner, area_.get(), iconName(*destination_, selected), look.icon,
                            look.iconSize, true, errors.icon);
    label_.setMaxLines(1);
    label_.buildTextOrWidget(owner, area_.get(), "label", look.label, errors.label.has_value(),
                             errors.label);
    // A hidden label still shows its error: the developer must see it.
    const bool error = !destination_->property("label").isText() && !destination_->child("label");
    // With showLabel false the label is cleared, unless the label is missing and a label error was
    // given; in that case the error stays visible.
    if (!look.showLabel && !(error && errors.label)) label_.clear();
}

void DestinationCell::place(const QRectF& box, const QRectF& layer, double radius) {
    area_->setPosition(box.topLeft());
    area_->setSize(box.size());
    layer_ = layer;
    ink_->setPosition(layer.topLeft());
    ink_->setSize(layer.size());
    ink_->setShape(BorderRadius::all(Radius::circular(radius)), false);
    radius_ = radius;
    // Redraws any fill to the new layer and radius.
    setFill(fillColor_);
}

void DestinationCell::setFill(const std::optional<Color>& color) {
    fillColor_ = color;
    fill_->setVisible(color.has_value());
    // Without a colour the fill is only hidden, and its box and decoration stay stale until a
    // colour comes.
    if (!color) return;
    fill_->setDecoration(flatBox(*color, radius_));
    fill_->setBox(layer_);
}

}  // namespace zuna
