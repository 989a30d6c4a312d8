/*
 * Lays out a tab's optional icon above its optional label, centring both in a box whose height is
 * the tab's own or a fixed default. The bar passes the label style in through setLabelStyle, which
 * rebuilds both slots, so the icon's colour follows the label's colour. gap adds the icon margin's
 * top and bottom between the two only when both are present.
 */
#include "tab_control.h"

#include <QQuickItem>
#include <algorithm>

#include "layout/box_constraints.h"
#include "utils/parsers/numbers.h"

namespace zuna {
namespace {
constexpr double kTabHeight = 46;
constexpr double kTextAndIconTabHeight = 72;
constexpr double kIconSize = 24;
constexpr double kIconGap = 2;  // under the icon when a label follows
}  // namespace

TabControl::TabControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), root_(std::make_unique<QQuickItem>()) {}

TabControl::~TabControl() = default;

void TabControl::setLabelStyle(const TextStyle& style) {
    // An equal style returns early, so both slots are not rebuilt for nothing.
    if (style == style_) return;
    style_ = style;
    apply();
}

void TabControl::apply() {
    // The icon is drawn in the label's colour at size 24.
    icon_.buildIconOrWidget(*this, root_.get(), "icon", style_.color, kIconSize);
    label_.buildTextOrWidget(*this, root_.get(), "label", style_);
    markNeedsLayout();
}

double TabControl::gap() const {
    if (icon_.empty() || label_.empty()) return 0;
    // The default margin is 2 under the icon only, so the gap is 0 + 2 = 2.
    const EdgeInsets margin = props().iconMargin.value_or(EdgeInsets{0, 0, 0, kIconGap});
    return margin.top + margin.bottom;
}

double TabControl::preferredHeight() const {
    // An explicit height wins whatever the content, with 46 as lengthOr's fallback.
    if (props().height) return lengthOr(props().height, kTabHeight);
    return !icon_.empty() && !label_.empty() ? kTextAndIconTabHeight : kTabHeight;
}

Size TabControl::layout(const BoxConstraints& constraints) {
    // Children are measured against the tab's width limit but no height limit.
    const BoxConstraints inner = loose(Size{constraints.maxWidth, kUnbounded});
    const Size icon = icon_.layout(inner);
    const Size label = label_.layout(inner);
    const double gap = this->gap();
    // The width is the wider child's, the height the preferred one, both bent to the constraints.
    // For example, at a height of 46 with a 24-high icon, a gap of 2 and a 20-high label, y starts
    // at 0 and the label sits at 26. Taller content gets a negative y and overflows evenly at the
    // top and bottom.
    const Size size =
        constrain(constraints, Size{std::max(icon.width, label.width), preferredHeight()});
    // The icon and the label, as one column, in the middle.
    double y = (size.height - (icon.height + gap + label.height)) / 2;
    icon_.setOffset(Offset{(size.width - icon.width) / 2, y});
    y += icon.height + gap;
    label_.setOffset(Offset{(size.width - label.width) / 2, y});
    root_->setSize(QSizeF(size.width, size.height));
    return size;
}

double TabControl::intrinsic(IntrinsicKind kind, double extent) {
    if (measuresWidth(kind)) {
        // The width is the wider child's; the height is the preferred one, whatever the given
        // extent.
        return std::max(icon_.maxIntrinsicWidth(extent), label_.maxIntrinsicWidth(extent));
    }
    return preferredHeight();
}

}  // namespace zuna
