/*
 * Draws a NavigationBarDestination on its own: an icon slot over an optional label slot, both in
 * the unselected colour, or in the faded disabled colour. apply() rebuilds the slots from the
 * props each build and marks a layout; layout() sizes the column to the wider slot and centres
 * both in it.
 */
#include "navigation_bar_destination_control.h"

#include <QQuickItem>
#include <algorithm>

#include "layout/box_constraints.h"
#include "utils/theme/component_defaults.h"

namespace zuna {
namespace {
constexpr double kLabelGap = 4;
}

NavigationBarDestinationControl::NavigationBarDestinationControl(ControlPtr control,
                                                                 const BuildContext& context)
    : DeclaredElement(std::move(control), context), root_(std::make_unique<QQuickItem>()) {}

NavigationBarDestinationControl::~NavigationBarDestinationControl() {
    // Empties the slots, whose items sit under root_, while root_ still exists.
    icon_.clear();
    label_.clear();
}

QQuickItem* NavigationBarDestinationControl::item() const {
    return root_.get();
}

void NavigationBarDestinationControl::apply() {
    const theme::Theme& t = *context().theme;
    const theme::NavigationBarTheme d = theme::withDefaults(t, t.components->navigationBar);
    // Disabled: OnSurface at 0.38 alpha; otherwise OnSurfaceVariant at full alpha.
    const Color color =
        t.scheme(control()->disabled() ? ColorRole::OnSurface : ColorRole::OnSurfaceVariant)
            .withAlpha(control()->disabled() ? 0.38 : 1.0);
    icon_.buildIconOrWidget(*this, root_.get(), "icon", color, std::nullopt, true);
    TextStyle label = d.labelTextStyle->resolve({}).value_or(TextStyle{});
    label.color = color;
    // An empty label clears the slot, so layout() adds neither label height nor gap.
    if (props().label.empty())
        label_.clear();
    else
        label_.buildTextOrWidget(*this, root_.get(), "label", label);
    markNeedsLayout();
}

Size NavigationBarDestinationControl::layout(const BoxConstraints& constraints) {
    const Size icon = icon_.layout(loosen(constraints));
    const Size label = label_ ? label_.layout(loosen(constraints)) : Size{};
    const double width = std::max(icon.width, label.width);
    const Size size =
        constrain(constraints, Size{width, icon.height + (label_ ? kLabelGap + label.height : 0)});
    // Each slot is centred across the wider of the two.
    icon_.setOffset(Offset{(size.width - icon.width) / 2, 0});
    if (label_) label_.setOffset(Offset{(size.width - label.width) / 2, icon.height + kLabelGap});
    root_->setSize(QSizeF(size.width, size.height));
    return size;
}

}  // namespace zuna
