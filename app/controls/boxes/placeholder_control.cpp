/*
 * Shows a crossed placeholder box, or its content laid out over that box. apply() reads the
 * fallback size and stroke and reconciles the content. layout() replaces unbounded maxima with the
 * fallback size, then sizes the cross to whatever the content or the bounds give.
 */
#include "placeholder_control.h"

#include <cmath>

#include "controls/paint/qt_types.h"
#include "layout/box_constraints.h"
#include "placeholder_item.h"

namespace zuna {
namespace {
// Material blue grey 700.
constexpr Color kDefaultColor = Color::fromArgb(0xff455a64);
}  // namespace

PlaceholderControl::PlaceholderControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), cross_(new PlaceholderItem(root_.get())) {
    // Below zero so the cross paints behind the content, which updateContent() also parents to
    // root_.
    cross_->setZ(-1);
}

PlaceholderControl::~PlaceholderControl() = default;

void PlaceholderControl::apply() {
    const PlaceholderProps& p = props();
    fallback_ = Size{p.fallbackWidth, p.fallbackHeight};
    cross_->setStroke(toQColor(p.color.value_or(kDefaultColor)), p.strokeWidth);
    updateContent();
}

Size PlaceholderControl::layout(const BoxConstraints& constraints) {
    // An unbounded dimension is limited to the fallback size.
    BoxConstraints limited = constraints;
    // Example: an unbounded width with fallback 400 and minWidth 0 gives maxWidth 400; with
    // minWidth 500 it gives 500.
    if (!std::isfinite(limited.maxWidth))
        limited.maxWidth = constrainWidth(constraints, fallback_.width);
    if (!std::isfinite(limited.maxHeight))
        limited.maxHeight = constrainHeight(constraints, fallback_.height);
    LayoutBox* child = content();
    // Without content the box fills the limited bounds; with content it takes the content's size.
    Size size = biggest(limited);
    if (child) {
        size = child->layout(limited);
        child->setOffset(Offset{0, 0});
    }
    cross_->setSize(QSizeF(size.width, size.height));
    return size;
}

}  // namespace zuna
