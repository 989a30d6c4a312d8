/*
 * Turns the bar's props and theme into a horizontal row of destination cells held by a
 * DestinationSet over a blocking surface. apply() reads the looks into fields, reconciles and
 * syncs the destinations, and hands each its selected and unselected look; layout() then gives
 * every cell an equal share of the width and calls placed() last, so that the indicator and focus
 * ring follow the cells' new boxes. apply() marks a layout, so layout() always sees this build's
 * cells and looks.
 */
#include "navigation_bar_control.h"

#include <QQuickItem>
#include <algorithm>

#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "controls/paint/pointer_item.h"
#include "destination_layout.h"
#include "destination_set.h"
#include "layout/box_constraints.h"
#include "utils/parsers/durations.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/component_defaults.h"

namespace zuna {
namespace {
// The pill's size: the cells stack round it, unbounded widths are sized from it, and half its
// height (16) goes to each cell's place().
constexpr Size kIndicator{64, 32};
// Counted in microseconds, as the division by 1000 below shows: 500 ms when "animation_duration"
// is not given.
constexpr Duration kIndicatorMotion{500'000};
}  // namespace

NavigationBarControl::NavigationBarControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(blockingSurface()),
      surface_(new DecorationItem(root_.get())) {
    // Below the indicator (z -1) and the cells, so the bar's colour and shadow never cover them.
    surface_->setZ(-2);
    // The root is both the cells' parent and the focus target; it must exist before the set is
    // made.
    destinations_ = std::make_unique<DestinationSet>(*this, root_.get(), root_.get());
}

NavigationBarControl::~NavigationBarControl() {
    // Drops the set first: its indicator deletes its own item, which is a child of root_, so root_
    // must still be alive.
    destinations_.reset();
}

QQuickItem* NavigationBarControl::item() const {
    return root_.get();
}

void NavigationBarControl::apply() {
    const NavigationBarProps& p = props();
    const theme::Theme& t = *context().theme;
    // The unconditional dereferences below (*d.bgcolor, *d.labelBehavior and so on) read this
    // filled-in copy.
    const theme::NavigationBarTheme d = theme::withDefaults(t, t.components->navigationBar);
    bgcolor_ = p.bgcolor.value_or(*d.bgcolor);
    shadow_ = p.shadowColor.value_or(*d.shadowColor);
    elevation_ = lengthOr(p.elevation, d.elevation, 3);
    // No prop sets the height: the theme's value, else 80.
    height_ = lengthOr(std::nullopt, d.height, 80);
    // A given label_padding supplies only its top (0 when unset) as the gap between icon and
    // label.
    labelGap_ = p.labelPadding ? lengthOr(p.labelPadding->top, 0) : 4;

    std::vector<DestinationSet::Entry> entries;
    for (const ControlPtr& c : p.destinations)
        entries.push_back({c, c->type() == "NavigationBarDestination"});
    destinations_->reconcile(entries);
    // Synced after reconcile, so selected() clamps the program's index against this build's cell
    // count.
    destinations_->sync(p.selectedIndex);
    destinations_->indicator().setLook(p.indicatorColor.value_or(*d.indicatorColor),
                                       p.indicatorShape.value_or(*d.indicatorShape));
    // At most a minute: a duration beyond an int of milliseconds must not wrap.
    const int64_t motionMs =
        parseDuration(p.animationDuration, kIndicatorMotion).microseconds / 1000;
    // Clamped to 0 to 60 000 ms: two minutes become one, and a negative duration becomes 0, which
    // makes the indicator jump without animating.
    destinations_->indicator().setDuration(int(std::clamp<int64_t>(motionMs, 0, 60'000)));
    destinations_->keys().setRtl(context().rtl);
    destinations_->keys().setRingColor(t.scheme(ColorRole::Secondary));

    const DestinationPalette palette = destinationPalette(t, p.overlayColor);
    const auto behavior = p.labelBehavior.value_or(*d.labelBehavior);
    WidgetStates selectedState{WidgetState::Selected};
    DestinationLook selected, other;
    selected.icon = palette.selectedIcon;
    other.icon = palette.icon;
    selected.label = d.labelTextStyle->resolve(selectedState).value_or(TextStyle{});
    other.label = d.labelTextStyle->resolve({}).value_or(TextStyle{});
    selected.ink = palette.selectedInk;
    other.ink = palette.ink;
    // The selected destination shows its label unless AlwaysHide; the others only under
    // AlwaysShow, so any other behaviour labels just the selected one.
    selected.showLabel = behavior != NavigationDestinationLabelBehavior::AlwaysHide;
    other.showLabel = behavior == NavigationDestinationLabelBehavior::AlwaysShow;
    for (size_t i = 0; i < destinations_->size(); ++i) {
        const ControlPtr& c = (*destinations_)[i].control();
        destinations_->update(
            i, selected, other,
            DestinationErrors{{"Error displaying " + c->type(), "icon must be specified"}, {}});
    }
    markNeedsLayout();
}

Size NavigationBarControl::layout(const BoxConstraints& constraints) {
    const size_t n = destinations_->size();
    double natural = 0;
    // Unbounded width: each destination asks for 64 + 16 = 80, so five destinations make 400.
    if (!hasBoundedWidth(constraints)) {
        for (size_t i = 0; i < n; ++i)
            natural = std::max(natural, kIndicator.width + 16);
        natural *= double(n);
    }
    const Size size = constrain(
        constraints, Size{hasBoundedWidth(constraints) ? constraints.maxWidth : natural, height_});
    root_->setSize(QSizeF(size.width, size.height));
    surface_->setDecoration(
        surfaceDecoration(SurfaceLook{{}, bgcolor_, elevation_, shadow_}, size));
    surface_->setBox(QRectF(0, 0, size.width, size.height));
    // Equal shares, e.g. 400 wide over four is 100 each; with no destinations the share is 0
    // rather than a division by zero.
    const double each = n ? size.width / double(n) : 0;
    const bool rtl = context().rtl;
    for (size_t i = 0; i < n; ++i) {
        DestinationCell& cell = (*destinations_)[i];
        // Right to left mirrors the order: of four destinations, index 0 takes slot 3 at x = 300.
        const size_t slot = rtl ? n - 1 - i : i;
        const QRectF layer = stackDestination(cell, Size{each, size.height}, kIndicator, labelGap_);
        cell.place(QRectF(double(slot) * each, 0, each, size.height), layer, kIndicator.height / 2);
    }
    // Only after every cell has its box; the bar always shows its indicator.
    destinations_->placed(true);
    return size;
}

}  // namespace zuna
