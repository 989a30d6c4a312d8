/*
 * Lays out a scrolling list by handing its viewport parameters to a ListViewport, then draws
 * divider lines in the gaps between the items it placed. apply copies the props into fields,
 * reconciles the hidden prototype and passes the items on. placeItems asks fixedExtent for a
 * common item extent only when spacing is not positive. fixedExtent takes "item_extent" first,
 * else the prototype's measured extent. itemsPlaced then positions one pooled Rectangle per gap
 * between neighbouring items. itemsReplaced tells the viewport to forget each replaced index.
 */
#include "list_view_control.h"

#include <QColor>
#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "controls/core/control_host.h"
#include "controls/core/item_factory.h"
#include "controls/paint/qt_types.h"
#include "layout/axis.h"
#include "layout/box_constraints.h"
#include "utils/debug_log.h"
#include "utils/theme/theme.h"

namespace zuna {

ListViewControl::ListViewControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      prototypeParent_(std::make_unique<QQuickItem>()) {
    // Hidden, yet parented to this control's item, so the prototype can be built and measured
    // without ever being shown.
    prototypeParent_->setVisible(false);
    prototypeParent_->setParentItem(item());
}

ListViewControl::~ListViewControl() = default;

Size ListViewControl::layout(const BoxConstraints& constraints) {
    if (DebugLog::enabled()) {
        debugLog("ListView constraints.maxWidth: " + Value(constraints.maxWidth).toString());
        debugLog("ListView constraints.maxHeight: " + Value(constraints.maxHeight).toString());
    }
    return ItemsViewControl::layout(constraints);
}

void ListViewControl::apply() {
    const ListViewProps& p = props();
    itemExtent_ = p.itemExtent;
    firstItemPrototype_ = p.firstItemPrototype;
    dividerThickness_ = p.dividerThickness;
    prototype_.reconcile(p.prototypeItem, context(), prototypeParent_.get(), host());
    // Without a theme, the dividers fall back to black at alpha 0x1f.
    dividerColor_ = context().theme ? toQColor(context().theme->color(theme::ThemeColor::Divider))
                                    : QColor(0, 0, 0, 0x1f);
    // Lines made earlier are recoloured here, because itemsPlaced colours only the lines it
    // creates.
    for (const auto& line : dividers_)
        line->setProperty("color", dividerColor_);
    updateItems(itemsOf(p));
}

std::optional<double> ListViewControl::fixedExtent(const Frame& frame, const MeasureItem& measure) {
    if (itemExtent_) return itemExtent_;
    return prototypeExtent(frame, measure, prototype_.get(), firstItemPrototype_);
}

ViewportItems ListViewControl::placeItems(const Frame& frame, const MeasureItem& measure) {
    auto params = paramsOf<ListViewportParams>(frame);
    // A positive spacing makes gaps (and dividers); only without one do
    // the fixed extent and the prototype apply.
    params.spacing = std::max(0.0, spacing());
    if (spacing() <= 0) params.itemExtent = fixedExtent(frame, measure);
    return viewport_.layout(params, measure);
}

void ListViewControl::itemsReplaced(const std::vector<int>& indices, int) {
    for (int i : indices)
        viewport_.forget(i);
}

void ListViewControl::itemsPlaced(const Frame& frame, const ViewportItems& placed) {
    size_t used = 0;
    // Lines are drawn only when both the thickness and the spacing are positive; otherwise every
    // pooled line is hidden below.
    if (dividerThickness_ > 0 && spacing() > 0) {
        const double thickness = std::min(dividerThickness_, spacing());
        double across = frame.crossExtent;
        // With an unbounded cross axis, each line is as long as the widest placed item.
        if (!std::isfinite(across)) {
            across = 0;
            for (const ItemPlacement& p : placed.items)
                across = std::max(across, crossOf(frame.axis, p.size));
        }
        for (size_t k = 0; k + 1 < placed.items.size(); ++k) {
            const ItemPlacement& a = placed.items[k];
            // Items whose indices are not consecutive get no line between them.
            if (placed.items[k + 1].index != a.index + 1) continue;
            // The line sits in the middle of the gap after the item.
            const double start = mainOf(frame.axis, a.offset) + mainOf(frame.axis, a.size) +
                                 (spacing() - thickness) / 2;
            // The pool grows only once every existing line is in use in this pass.
            if (used == dividers_.size()) {
                dividers_.emplace_back(
                    context().items->create(QStringLiteral("Rectangle"), contentItem()));
                dividers_.back()->setProperty("color", dividerColor_);
            }
            QQuickItem* line = dividers_[used++].get();
            // Worked example: an item at main offset 100, 40 long, with spacing 10 and thickness
            // 2, puts the line at 100 + 40 + 4 = 144.
            const Offset at = contentOffset(start, thickness, 0);
            const Size size = sizeAlong(frame.axis, thickness, across);
            line->setPosition(QPointF(at.x, at.y));
            line->setSize(QSizeF(size.width, size.height));
            line->setVisible(true);
        }
    }
    // Lines left over are hidden rather than destroyed, so a later layout can reuse them.
    for (size_t k = used; k < dividers_.size(); ++k)
        dividers_[k]->setVisible(false);
}

}  // namespace zuna
