/*
 * Lays out the navigation rail: an optional leading control, a column of destination cells held by
 * a DestinationSet, and an optional trailing control, all inside rows_, which WheelScroll moves
 * within the clipped content_. apply() reads the looks, reconciles the children and records one
 * padding per destination in paddings_. cellHeight(), destinationsHeight() and placeDestinations()
 * read paddings_ by cell index, so apply() must come before layout(). layout() shows an error
 * instead when the height is unbounded; otherwise it sizes the width, places the group by the
 * alignment and the pin flags, and calls placed() last.
 */
#include "navigation_rail_control.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "controls/core/control_host.h"
#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "controls/paint/pointer_item.h"
#include "destination_layout.h"
#include "destination_set.h"
#include "layout/box_constraints.h"
#include "utils/debug_log.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/component_defaults.h"
#include "wheel_scroll.h"

namespace zuna {
namespace {
// The pill under a stacked destination; its height is also the extended pill's.
constexpr Size kIndicator{56, 32};
constexpr double kLabelGap = 4;
// Added above and below a destination whose label is shown.
constexpr double kDestinationPadding = 8;  // above and below a destination with a label
constexpr double kIconOnlyHeight = 56;
constexpr double kExtendedRowHeight = 56;
constexpr double kExtendedInset = 12;      // between the rail's edges and the pill
constexpr double kExtendedIconInset = 16;  // between the pill's start and the icon
constexpr double kExtendedGap = 12;
// Between the leading or trailing control and the destinations; half of it is kept at the rail's
// top and bottom edges.
constexpr double kLeadingGap = 8;
constexpr double kLabelInset =
    8;  // beside the widest label  // between the leading or trailing control and the destinations

// A constraint as the log line shows it.
std::string logged(double v) {
    // An unbounded constraint reads "Infinity".
    if (std::isinf(v)) return "Infinity";
    // Whole numbers print with ".0", e.g. 320 becomes "320.0"; the 1e15 bound keeps the int64_t
    // conversion in range.
    if (v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(int64_t(v)) + ".0";
    return std::to_string(v);
}

}  // namespace

NavigationRailControl::NavigationRailControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(blockingSurface()),
      surface_(new DecorationItem(root_.get())),
      content_(new QQuickItem(root_.get())),
      rows_(new QQuickItem(content_)) {
    surface_->setZ(-2);
    content_->setClip(true);
    destinations_ = std::make_unique<DestinationSet>(*this, root_.get(), rows_,
                                                     "NavigationRail selected_index: ");
    // Wheel events on the root move rows_, which holds the leading and trailing controls as well
    // as the cells.
    scroll_ = std::make_unique<WheelScroll>(root_.get(), rows_);
    destinations_->onReveal(
        [this](const QRectF& box) { scroll_->reveal(box.top(), box.bottom()); });
    // A rail is a column, so the vertical arrow keys move the focus.
    destinations_->keys().setVertical(true);
}

NavigationRailControl::~NavigationRailControl() {
    destinations_.reset();
    // The child hosts are emptied after the destinations, while rows_ still exists.
    leading_ = ChildHost{};
    trailing_ = ChildHost{};
}

QQuickItem* NavigationRailControl::item() const {
    return root_.get();
}

void NavigationRailControl::apply() {
    const NavigationRailProps& p = props();
    const theme::Theme& t = *context().theme;
    const theme::NavigationRailTheme& given = t.components->navigationRail;
    // d is the filled-in copy that the dereferences read; given is kept so that an unset labelType
    // falls to All below rather than to a theme default.
    const theme::NavigationRailTheme d = theme::withDefaults(t, given);
    bgcolor_ = p.bgcolor.value_or(*d.bgcolor);
    // The rail's elevation defaults to 0, and its shadow always uses the scheme's Shadow.
    elevation_ = lengthOr(p.elevation, d.elevation, 0);
    shadow_ = t.scheme(ColorRole::Shadow);
    minWidth_ = lengthOr(p.minWidth, d.minWidth, 80);
    extendedWidth_ = lengthOr(p.minExtendedWidth, d.minExtendedWidth, 256);
    groupAlignment_ = std::clamp(p.groupAlignment.value_or(*d.groupAlignment), -1.0, 1.0);
    // std::clamp passes NaN through, since every comparison with it is false, so NaN is set to -1
    // (the top).
    if (std::isnan(groupAlignment_)) groupAlignment_ = -1;
    useIndicator_ = p.useIndicator.value_or(*d.useIndicator);
    // The rail shows every label unless told otherwise; an extended rail
    // shows them beside the icons instead.
    const auto labelType =
        p.extended ? NavigationRailLabelType::None
                   : p.labelType.value_or(given.labelType.value_or(NavigationRailLabelType::All));
    labels_ = labelType != NavigationRailLabelType::None;

    leading_.reconcile(p.leading, context(), rows_, host());
    trailing_.reconcile(p.trailing, context(), rows_, host());
    std::vector<DestinationSet::Entry> entries;
    for (const ControlPtr& c : p.destinations)
        entries.push_back({c, true});
    destinations_->reconcile(entries);
    destinations_->sync(p.selectedIndex);
    destinations_->indicator().setLook(p.indicatorColor.value_or(*d.indicatorColor),
                                       p.indicatorShape.value_or(*d.indicatorShape));
    destinations_->keys().setRingColor(t.scheme(ColorRole::Secondary));

    const DestinationPalette palette = destinationPalette(t, Value());
    DestinationLook selected, other;
    selected.icon = palette.selectedIcon;
    other.icon = palette.icon;
    selected.label =
        d.selectedLabelTextStyle->mergedWith(p.selectedLabelTextStyle.value_or(TextStyle{}));
    other.label =
        d.unselectedLabelTextStyle->mergedWith(p.unselectedLabelTextStyle.value_or(TextStyle{}));
    selected.ink = palette.selectedInk;
    other.ink = palette.ink;
    // Extended rails show every label beside its icon; otherwise the selected label shows unless
    // the type is None, and the others only under All.
    selected.showLabel = p.extended || labels_;
    other.showLabel = p.extended || labelType == NavigationRailLabelType::All;
    const DestinationErrors errors{
        {"Error displaying NavigationRailDestination.icon",
         "Must be a valid IconData or visible Control"},
        ContentSlot::Error{"label (string or visible Control) must be provided", std::nullopt}};
    // Rebuilt alongside the cells, so paddings_[i] always belongs to cell i.
    paddings_.clear();
    for (size_t i = 0; i < destinations_->size(); ++i) {
        destinations_->update(i, selected, other, errors);
        NavigationRailDestinationProps own;
        readProps(*(*destinations_)[i].control(), propsContext(context()), own);
        // A destination without "padding" gets zero on every side.
        paddings_.push_back(sanePadding(own.padding.value_or(EdgeInsets{})));
    }
    markNeedsLayout();
}

double NavigationRailControl::cellHeight(size_t i, double width) {
    if (props().extended) return kExtendedRowHeight;
    if (!labels_) return kIconOnlyHeight;
    DestinationCell& cell = (*destinations_)[i];
    // Stacked heights get 8 above and below and never drop below 56: a stacked height of 52 gives
    // 68, one of 36 gives 56.
    return std::max(kIconOnlyHeight,
                    stackedHeight(cell, width, kIndicator, kLabelGap) + 2 * kDestinationPadding);
}

double NavigationRailControl::destinationsHeight(double width) {
    double h = 0;
    for (size_t i = 0; i < destinations_->size(); ++i) {
        const EdgeInsets& pad = paddings_[i];
        // Each cell's own padding narrows its width and adds to its height.
        h += pad.top + cellHeight(i, std::max(0.0, width - pad.left - pad.right)) + pad.bottom;
    }
    return h;
}

void NavigationRailControl::placeDestinations(double width, double top) {
    const bool rtl = context().rtl;
    double y = top;
    for (size_t i = 0; i < destinations_->size(); ++i) {
        DestinationCell& cell = (*destinations_)[i];
        const EdgeInsets& pad = paddings_[i];
        const double inner = std::max(0.0, width - pad.left - pad.right);
        const double height = cellHeight(i, inner);
        QRectF layer;
        if (props().extended) {
            // The extended pill is inset 12 from both edges and centred vertically: in a 56-high
            // row a 32-high pill starts at 12.
            layer = QRectF(kExtendedInset, (height - kIndicator.height) / 2,
                           std::max(0.0, inner - 2 * kExtendedInset), kIndicator.height);
            inlineDestination(cell, Size{inner, height}, layer, kExtendedIconInset, kExtendedGap,
                              rtl);
        } else {
            layer = stackDestination(cell, Size{inner, height}, kIndicator, kLabelGap);
        }
        y += pad.top;
        // Half the layer's smaller side: 16 for a 32-high pill.
        cell.place(QRectF(pad.left, y, inner, height), layer,
                   std::min(layer.height(), layer.width()) / 2);
        y += height + pad.bottom;
    }
}

Size NavigationRailControl::layout(const BoxConstraints& constraints) {
    debugLog("NavigationRail constraints.maxWidth: " + logged(constraints.maxWidth));
    debugLog("NavigationRail constraints.maxHeight: " + logged(constraints.maxHeight));
    // An unbounded height with no "height" property shows the error text in place of the rail, and
    // the content and surface are hidden.
    if (!hasBoundedHeight(constraints) && control()->property("height").isNil()) {
        content_->setVisible(false);
        surface_->setVisible(false);
        unbounded_.show(*this, root_.get(), "Error displaying NavigationRail: height is unbounded.",
                        "Either set a fixed \"height\" or nest NavigationRail inside expanded "
                        "control or control "
                        "with a fixed height.");
        const Size size = unbounded_.layout(loosen(constraints));
        unbounded_.setOffset(Offset{0, 0});
        root_->setSize(QSizeF(size.width, size.height));
        return size;
    }
    // Once the height is bounded again the error goes and the rail is shown.
    unbounded_.clear();
    content_->setVisible(true);
    surface_->setVisible(true);

    const bool extended = props().extended;
    double width = extended ? extendedWidth_ : minWidth_;
    // Labels under the icons widen the rail rather than wrap.
    if (!extended)
        for (size_t i = 0; i < destinations_->size(); ++i) {
            DestinationCell& cell = (*destinations_)[i];
            if (cell.hasLabel())
                width =
                    std::max(width, cell.label().layout(loose(Size{kUnbounded, kUnbounded})).width +
                                        2 * kLabelInset);
        }
    width = constrainWidth(constraints, width);
    // The rail fills the whole maximum height.
    const double height = constraints.maxHeight;

    // Leading and trailing may be narrower than the rail; they are centred across it below.
    const Size lead = leading_ ? leading_->layout(BoxConstraints{0, width, 0, kUnbounded}) : Size{};
    const Size trail =
        trailing_ ? trailing_->layout(BoxConstraints{0, width, 0, kUnbounded}) : Size{};
    const double leadSpace = leading_ ? lead.height + kLeadingGap : 0;
    const double trailSpace = trailing_ ? trail.height + kLeadingGap : 0;
    const double group = destinationsHeight(width);
    const double pinnedTop = props().pinLeadingToTop ? leadSpace : 0;
    const double pinnedBottom = props().pinTrailingToBottom ? trailSpace : 0;
    // The group (with whichever of leading and trailing is not pinned) sits by the alignment.
    const double block = group + (props().pinLeadingToTop ? 0 : leadSpace) +
                         (props().pinTrailingToBottom ? 0 : trailSpace);
    // Worked example: height 600, nothing pinned, no leading or trailing, a 200-high group: free
    // is 400, and alignment 0 puts the top at 4 + 400 / 2 = 204; -1 puts it at 4 and 1 at 404.
    const double free = std::max(0.0, height - pinnedTop - pinnedBottom - block);
    const double blockTop = kLeadingGap / 2 + pinnedTop + free * (groupAlignment_ + 1) / 2;
    double y = blockTop;
    if (leading_) {
        // A pinned leading control sits at the top gap, 4, whatever the alignment.
        const double leadY = props().pinLeadingToTop ? kLeadingGap / 2 : y;
        leading_->setOffset(Offset{(width - lead.width) / 2, leadY});
        if (!props().pinLeadingToTop) y += leadSpace;
    }
    placeDestinations(width, y);
    y += group;
    double bottom = y;
    if (trailing_) {
        const double trailY =
            props().pinTrailingToBottom ? height - trail.height - kLeadingGap / 2 : y + kLeadingGap;
        trailing_->setOffset(Offset{(width - trail.width) / 2, trailY});
        // Tracks the lowest content, which sets the scroll extent.
        bottom = std::max(bottom, trailY + trail.height);
    }
    rows_->setSize(QSizeF(width, bottom + kLeadingGap / 2));
    // The content's full height against the visible height; "scrollable" decides whether the wheel
    // may move it.
    scroll_->setExtent(bottom + kLeadingGap / 2, height, props().scrollable);

    const Size size{width, height};
    root_->setSize(QSizeF(width, height));
    content_->setSize(QSizeF(width, height));
    surface_->setDecoration(
        surfaceDecoration(SurfaceLook{{}, bgcolor_, elevation_, shadow_}, size));
    surface_->setBox(QRectF(0, 0, width, height));
    // Only after every cell is placed; the indicator shows only when "use_indicator" is on.
    destinations_->placed(useIndicator_);
    return size;
}

}  // namespace zuna
