/*
 * Hosts a circular indicator: a bare root item sized by layout, with the painting item as its
 * child. apply stores the resolved look in look_, installs a painter and sets the ring moving when
 * there is no value. Because the ring's line can reach outside its box, layout grows the child by
 * the overhang on each side and shifts it back. The painter then shrinks its bounds by the same
 * amount, so the circle keeps to the padded box.
 */
#include "progress_ring_control.h"

#include "indicator_item.h"
#include "layout/box_constraints.h"

namespace zuna {

ProgressRingControl::ProgressRingControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(std::make_unique<QQuickItem>()),
      ring_(new IndicatorItem(root_.get())) {}

ProgressRingControl::~ProgressRingControl() = default;

QQuickItem* ProgressRingControl::item() const {
    return root_.get();
}

void ProgressRingControl::apply() {
    RingLayout look = progressRingLook(context(), props());
    // Only the limits and padding feed layout; the other look fields reach the screen through the
    // painter.
    if (look.size != look_.size || look.padding != look_.padding) markNeedsLayout();
    look_ = look;
    const double overhang = ringOverhang(look.look);
    const std::optional<double> value = props().value;
    ring_->setPainter([look = look.look, value, overhang](QPainter& p, const QRectF& bounds,
                                                          int64_t ms) {
        paintRing(p, bounds.adjusted(overhang, overhang, -overhang, -overhang), look, value, ms);
    });
    ring_->setMoving(!value);
}

Size ProgressRingControl::layout(const BoxConstraints& constraints) {
    // The smallest size that the ring's own limits allow within the given ones.
    const Size size = smallest(enforce(look_.size, constraints));
    const EdgeInsets& pad = look_.padding;
    const double overhang = ringOverhang(look_.look);
    ring_->setPosition(QPointF(pad.left - overhang, pad.top - overhang));
    // For example, a size of 48, padding of 4 and overhang of 2 place the ring item at (2, 2), 44
    // by 44; the painter then draws into the 40 by 40 box at (4, 4).
    ring_->setSize(QSizeF(std::max(0.0, size.width - pad.left - pad.right) + 2 * overhang,
                          std::max(0.0, size.height - pad.top - pad.bottom) + 2 * overhang));
    root_->setSize(QSizeF(size.width, size.height));
    return size;
}

}  // namespace zuna
