/*
 * Draws a horizontal or vertical divider line from declared props and theme defaults. apply()
 * resolves space, thickness, indents and colour into fields and the line's decoration, and must
 * run before layout(). layout() sizes the element from those fields and places the line inside it.
 */
#include "divider_control.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "controls/paint/decoration_item.h"
#include "layout/box_constraints.h"
#include "utils/theme/component_defaults.h"

namespace zuna {

DividerControl::DividerControl(ControlPtr control, const BuildContext& context, Axis axis)
    : DeclaredElement(std::move(control), context),
      axis_(axis),
      root_(std::make_unique<QQuickItem>()),
      line_(new DecorationItem(root_.get())) {}

DividerControl::~DividerControl() = default;

QQuickItem* DividerControl::item() const {
    return root_.get();
}

// Each prop falls back to the theme's divider defaults; only the space along the extent and the
// thickness are clamped at zero, so indents may be negative.
void DividerControl::apply() {
    const DividerProps& p = props();
    const bool horizontal = axis_ == Axis::Horizontal;
    const theme::Theme& t = *context().theme;
    const theme::DividerTheme d = theme::withDefaults(t, t.components->divider);
    // A horizontal divider reads its extent from "height", a vertical one from "width".
    space_ = std::max(0.0, (horizontal ? p.height : p.width).value_or(*d.space));
    thickness_ = std::max(0.0, p.thickness.value_or(*d.thickness));
    leadingIndent_ = p.leadingIndent.value_or(*d.leadingIndent);
    trailingIndent_ = p.trailingIndent.value_or(*d.trailingIndent);
    BoxDecoration line;
    line.color = p.color.value_or(*d.color);
    line.borderRadius = p.radius;
    line_->setDecoration(line);
}

Size DividerControl::layout(const BoxConstraints& constraints) {
    const bool horizontal = axis_ == Axis::Horizontal;
    // Across: all the space there is. Along the extent: the divider's space.
    const double across = horizontal ? constraints.maxWidth : constraints.maxHeight;
    // An unbounded cross axis gives length zero rather than infinity. Example: maxWidth 300 and
    // space 16 give 300×16 when the constraints allow it.
    const Size size =
        constrain(constraints, horizontal ? Size{std::isfinite(across) ? across : 0, space_}
                                          : Size{space_, std::isfinite(across) ? across : 0});
    const double length = horizontal ? size.width : size.height;
    const double extent = horizontal ? size.height : size.width;
    const double thickness = std::min(thickness_, extent);
    // The leading end is the reading start of a horizontal line.
    double start = leadingIndent_, end = trailingIndent_;
    // In right-to-left, the indents swap sides: leading 10 and trailing 20 put the line at x = 20.
    if (horizontal && context().rtl) std::swap(start, end);
    // Indents that add up to more than the length leave an empty line rather than a negative
    // width.
    const double lineLength = std::max(0.0, length - start - end);
    // On whole pixels, so that a hairline stays one crisp pixel wide.
    const double middle = std::round((extent - thickness) / 2);
    line_->setBox(horizontal ? QRectF(start, middle, lineLength, thickness)
                             : QRectF(middle, start, thickness, lineLength));
    return size;
}

double DividerControl::intrinsic(IntrinsicKind kind, double) {
    // A horizontal divider asks zero width and space_ height; a vertical one asks space_ width and
    // zero height.
    return measuresWidth(kind) == (axis_ == Axis::Horizontal) ? 0 : space_;
}

}  // namespace zuna
