/*
 * Lays out the drawer sheet: NavigationDrawerDestination children become rows in a DestinationSet,
 * and any other child is hosted whole between them. apply() records every child in order in rows_,
 * reconciles the destinations and the other controls, and sets the looks and per-row fills.
 * layout() walks rows_ top to bottom, taking hosts from others_ in the same order, inside
 * scrolled_. WheelScroll moves scrolled_ within the clipped content_, and the focus scrolls the
 * chosen row into view.
 */
#include "navigation_drawer_control.h"

#include <QQuickItem>
#include <algorithm>

#include "controls/core/control_host.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "controls/paint/pointer_item.h"
#include "destination_layout.h"
#include "destination_set.h"
#include "layout/box_constraints.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"
#include "wheel_scroll.h"

namespace zuna {
namespace {
// The sheet's width when "width" is not given.
constexpr double kWidth = 360;
// Each destination row's height; half of it, 28, goes to place().
constexpr double kRowHeight = 56;
constexpr double kSheetPadding = 12;  // above the first row and below the last
constexpr double kIconInset = 16;
constexpr double kIconLabelGap = 12;
constexpr double kCorner = 16;  // the sheet's corners on its open side
}  // namespace

NavigationDrawerControl::NavigationDrawerControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(blockingSurface()),
      surface_(new DecorationItem(root_.get())),
      content_(new QQuickItem(root_.get())),
      scrolled_(new QQuickItem(content_)) {
    surface_->setZ(-2);
    // Clips the scrolled rows so that none draws outside the sheet.
    content_->setClip(true);
    // The cells live under scrolled_ so they move with the wheel, while root_ takes the keyboard
    // focus.
    destinations_ =
        std::make_unique<DestinationSet>(*this, root_.get(), scrolled_, "Selected index: ");
    scroll_ = std::make_unique<WheelScroll>(root_.get(), scrolled_);
    // When the keyboard moves the focus, the row's top and bottom are scrolled into view.
    destinations_->onReveal(
        [this](const QRectF& box) { scroll_->reveal(box.top(), box.bottom()); });
    // The drawer is a column, so the vertical arrow keys move the focus.
    destinations_->keys().setVertical(true);
}

NavigationDrawerControl::~NavigationDrawerControl() {
    // The destinations go first, then the hosted controls, while root_ and scrolled_ still exist.
    destinations_.reset();
    others_.clear();
}

QQuickItem* NavigationDrawerControl::item() const {
    return root_.get();
}

void NavigationDrawerControl::apply() {
    const NavigationDrawerProps& p = props();
    const theme::Theme& t = *context().theme;
    const theme::NavigationDrawerTheme& d = t.components->navigationDrawer;
    tilePadding_ = sanePadding(p.tilePadding.value_or(EdgeInsets{12, 0, 12, 0}));

    // Rebuilt each build: layout() reads only this list for the order of children.
    rows_.clear();
    std::vector<DestinationSet::Entry> entries;
    std::vector<ControlPtr> others;
    for (const ControlPtr& c : p.controls) {
        if (c->type() == "NavigationDrawerDestination") {
            // Children [heading, A, divider, B] give rows (-1, heading), (0, A), (-1, divider),
            // (1, B), so "selected_index" 1 means B.
            rows_.push_back({int(entries.size()), c});
            entries.push_back({c, true});
        } else {
            // Drawn by the drawer's layout: its changes rebuild the drawer.
            c->setNotifyParent(true);
            rows_.push_back({-1, c});
            others.push_back(c);
        }
    }
    destinations_->reconcile(entries);
    // These hosts come in the same order as the -1 rows, which lets layout() take them one by one.
    others_.reconcile(others, context(), scrolled_, host());
    // After reconcile, so the index is checked against this build's destination count.
    destinations_->sync(p.selectedIndex);
    OutlinedBorder stadium;
    stadium.kind = OutlinedBorder::Kind::Stadium;
    // Each value comes from the prop, then the theme, then SecondaryContainer and a stadium shape.
    destinations_->indicator().setLook(
        p.indicatorColor.value_or(
            d.indicatorColor.value_or(t.scheme(ColorRole::SecondaryContainer))),
        p.indicatorShape.value_or(d.indicatorShape.value_or(stadium)));
    destinations_->keys().setRingColor(t.scheme(ColorRole::Secondary));

    // The drawer passes no overlay colour, so the state layers keep the theme's.
    const DestinationPalette palette = destinationPalette(t, Value());
    DestinationLook selected, other;
    selected.icon = palette.selectedIcon;
    other.icon = palette.icon;
    selected.label = t.textStyle(TextThemeSlot::LabelLarge);
    other.label = selected.label;
    selected.label.color = t.scheme(ColorRole::OnSecondaryContainer);
    other.label.color = palette.label;
    // A theme label style is merged over LabelLarge and the colours set above.
    if (d.labelTextStyle) {
        if (auto s = d.labelTextStyle->resolve({WidgetState::Selected}))
            selected.label = selected.label.mergedWith(*s);
        if (auto s = d.labelTextStyle->resolve({})) other.label = other.label.mergedWith(*s);
    }
    selected.ink = palette.selectedInk;
    other.ink = palette.ink;
    // Read once: the loop decides each row's fill from it.
    const auto chosen = destinations_->selected();
    for (size_t i = 0; i < destinations_->size(); ++i) {
        DestinationCell& cell = (*destinations_)[i];
        destinations_->update(
            i, selected, other,
            DestinationErrors{
                {"Error displaying NavigationDrawerDestination", "icon must be specified"}, {}});
        NavigationDrawerDestinationProps own;
        readProps(*cell.control(), propsContext(context()), own);
        // The selected row gets no fill, so the indicator shows; any other row takes its own
        // "bgcolor" (none when unset).
        cell.setFill(chosen == int(i) ? std::nullopt : own.bgcolor);
    }

    SurfaceLook look;
    look.color = p.bgcolor.value_or(d.bgcolor.value_or(t.scheme(ColorRole::SurfaceContainerLow)));
    // The elevation falls back to the theme's, then to 1.
    look.elevation = lengthOr(p.elevation, d.elevation, 1);
    look.shadowColor = p.shadowColor.value_or(d.shadowColor.value_or(t.scheme(ColorRole::Shadow)));
    const Radius r = Radius::circular(kCorner), none{};
    // Rounded on the side that faces the page: the end.
    const bool rtl = context().rtl;
    look.shape.radius =
        BorderRadius{rtl ? r : none, rtl ? none : r, rtl ? r : none, rtl ? none : r};
    // Kept for layout(), where the sheet's size is first known.
    sheetLook_ = look;
    markNeedsLayout();
}

Size NavigationDrawerControl::layout(const BoxConstraints& constraints) {
    const double width = constrainWidth(constraints, lengthOr(props().width, kWidth));
    // Never negative: a 360 sheet with 12 on each side leaves 336.
    const double inner = std::max(0.0, width - tilePadding_.left - tilePadding_.right);
    const bool rtl = context().rtl;
    double y = kSheetPadding;
    size_t other = 0;
    for (const Row& row : rows_) {
        // Other controls get the full width and an unbounded height; the counter walks others_ in
        // step with rows_.
        if (row.destination < 0) {
            ControlHost& h = others_[other++];
            const Size s = h.layout(BoxConstraints{width, width, 0, kUnbounded});
            h.setOffset(Offset{0, y});
            y += s.height;
            continue;
        }
        DestinationCell& cell = (*destinations_)[size_t(row.destination)];
        const double top = y + tilePadding_.top;
        // The layer covers the whole row, so the indicator fills it.
        const QRectF layer(0, 0, inner, kRowHeight);
        inlineDestination(cell, Size{inner, kRowHeight}, layer, kIconInset, kIconLabelGap, rtl);
        cell.place(QRectF(tilePadding_.left, top, inner, kRowHeight), layer, kRowHeight / 2);
        // With the sheet's top padding of 12 and no tile padding, the first row spans 12 to 68 and
        // the next starts at 68.
        y = top + kRowHeight + tilePadding_.bottom;
    }
    y += kSheetPadding;
    // A bounded height fills it; otherwise the sheet shrinks to the rows: three rows with no
    // vertical tile padding give 12 + 168 + 12 = 192.
    const double height =
        hasBoundedHeight(constraints) ? constraints.maxHeight : constrainHeight(constraints, y);
    const Size size{width, height};
    root_->setSize(QSizeF(width, height));
    content_->setSize(QSizeF(width, height));
    // scrolled_ is as tall as its rows, so the wheel can scroll over whatever exceeds the sheet's
    // height.
    scrolled_->setSize(QSizeF(width, y));
    scroll_->setExtent(y, height);
    surface_->setDecoration(surfaceDecoration(sheetLook_, size));
    surface_->setBox(QRectF(0, 0, width, height));
    // Called after every cell is placed, so the indicator and ring follow the new boxes.
    destinations_->placed(true);
    return size;
}

}  // namespace zuna
