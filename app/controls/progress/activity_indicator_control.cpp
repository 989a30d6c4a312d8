/*
 * Builds the iOS activity indicator from its properties. apply settles the radius and tick colour,
 * then hands the IndicatorItem a painter closure that draws the ticks for each frame's elapsed
 * time. layout sizes the item to the square the constraints allow.
 */
#include "activity_indicator_control.h"

#include <algorithm>

#include "controls/paint/qt_types.h"
#include "indicator_item.h"
#include "indicator_painter.h"
#include "layout/box_constraints.h"

namespace zuna {
namespace {

// iOS's activity indicator grey, lighter on a dark page.
constexpr Color kLightTicks = Color::fromArgb(0xff999999);
constexpr Color kDarkTicks = Color::fromArgb(0xffebebf5);

}  // namespace

ActivityIndicatorControl::ActivityIndicatorControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), spinner_(std::make_unique<IndicatorItem>()) {}

ActivityIndicatorControl::~ActivityIndicatorControl() = default;

QQuickItem* ActivityIndicatorControl::item() const {
    return spinner_.get();
}

void ActivityIndicatorControl::apply() {
    const CupertinoActivityIndicatorProps& p = props();
    // A negative radius counts as 0. Because radius_ starts at -1, the first apply always requests
    // a layout.
    const double radius = std::max(0.0, p.radius);
    if (radius != radius_) {
        radius_ = radius;
        markNeedsLayout();
    }
    const bool dark = context().theme->brightness == Brightness::Dark;
    // Without a colour, the tick grey is chosen by the theme's brightness.
    const QColor color = toQColor(p.color.value_or(dark ? kDarkTicks : kLightTicks));
    const std::optional<double> progress = p.progress;
    spinner_->setPainter(
        [radius, color, progress](QPainter& painter, const QRectF& bounds, int64_t ms) {
            paintActivity(painter, bounds, radius, color, progress, ms);
        });
    // A progress stands still whatever "animating" says.
    spinner_->setMoving(!progress && p.animating);
}

Size ActivityIndicatorControl::layout(const BoxConstraints& constraints) {
    // A radius of 10 asks for 20 × 20, clamped by the constraints.
    const Size size = constrain(constraints, Size{2 * radius_, 2 * radius_});
    spinner_->setSize(QSizeF(size.width, size.height));
    return size;
}

}  // namespace zuna
