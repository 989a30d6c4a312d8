#include "placeholder_control.h"

#include <cmath>

#include "controls/paint/qt_types.h"
#include "layout/box_constraints.h"
#include "placeholder_item.h"
#include "utils/debug_log.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/numbers.h"

namespace zuna {
namespace {
// Material blue grey 700.
constexpr Color kDefaultColor = Color::fromArgb(0xff455a64);
}  // namespace

PlaceholderControl::PlaceholderControl(ControlPtr control, const BuildContext& context)
    : SingleChildControl(std::move(control), context), cross_(new PlaceholderItem(root_.get())) {
    cross_->setZ(-1);
}

PlaceholderControl::~PlaceholderControl() = default;

void PlaceholderControl::update() {
    const Control& c = *control();
    debugLog("Placeholder build: " + std::to_string(c.id()));
    fallback_ = Size{getDouble(c, "fallback_width", 400), getDouble(c, "fallback_height", 400)};
    const Color color = getColor(c, "color", context().theme.get()).value_or(kDefaultColor);
    cross_->setStroke(toQColor(color), getDouble(c, "stroke_width", 2));
    updateContent();
}

Size PlaceholderControl::layout(const BoxConstraints& constraints) {
    // An unbounded dimension is limited to the fallback size.
    BoxConstraints limited = constraints;
    if (!std::isfinite(limited.maxWidth))
        limited.maxWidth = constrainWidth(constraints, fallback_.width);
    if (!std::isfinite(limited.maxHeight))
        limited.maxHeight = constrainHeight(constraints, fallback_.height);
    LayoutBox* child = content();
    Size size = biggest(limited);
    if (child) {
        size = child->layout(limited);
        child->setOffset(Offset{0, 0});
    }
    cross_->setSize(QSizeF(size.width, size.height));
    return size;
}

}  // namespace zuna
