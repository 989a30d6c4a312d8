/*
 * Hosts a linear progress bar. apply resolves the look and reads the value, then gives the
 * indicator item a painter closure that captures both and sets it moving only when there is no
 * value. layout sizes the bar to the allowed width and the look's height.
 */
#include "progress_bar_control.h"

#include <cmath>

#include "indicator_item.h"
#include "layout/box_constraints.h"
#include "progress_look.h"

namespace zuna {

ProgressBarControl::ProgressBarControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), bar_(std::make_unique<IndicatorItem>()) {}

ProgressBarControl::~ProgressBarControl() = default;

QQuickItem* ProgressBarControl::item() const {
    return bar_.get();
}

void ProgressBarControl::apply() {
    const BarLayout look = progressBarLook(context(), props());
    // Only the height affects layout; new colours or a new value just replace the painter below.
    if (look.height != height_) {
        height_ = look.height;
        markNeedsLayout();
    }
    const std::optional<double> value = props().value;
    bar_->setPainter([look = look.look, value](QPainter& p, const QRectF& bounds, int64_t ms) {
        paintBar(p, bounds, look, value, ms);
    });
    bar_->setMoving(!value);
}

Size ProgressBarControl::layout(const BoxConstraints& constraints) {
    // As wide as allowed; in unbounded width, as narrow as allowed.
    const double width =
        std::isfinite(constraints.maxWidth) ? constraints.maxWidth : constraints.minWidth;
    const Size size = constrain(constraints, Size{width, height_});
    bar_->setSize(QSizeF(size.width, size.height));
    return size;
}

}  // namespace zuna
