/*
 * Draws the iOS tab bar: a pointer surface as root, a decoration behind it for the bar colour and
 * top hairline, and a DestinationSet whose cells sit side by side. apply rebuilds the cells from
 * the destinations, gives them active and inactive looks, and sets the keyboard ring; layout then
 * splits the width evenly and stacks each icon over its label. layout reads iconSize_, which apply
 * sets, so apply has to run before layout.
 */
#include "cupertino_navigation_bar_control.h"

#include <QQuickItem>
#include <algorithm>

#include "controls/paint/decoration_item.h"
#include "controls/paint/pointer_item.h"
#include "destination_layout.h"
#include "destination_set.h"
#include "layout/box_constraints.h"
#include "utils/parsers/borders.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
// The bar's height before the constraints clamp it.
constexpr double kBarHeight = 50;
constexpr double kLabelSize = 10;
constexpr double kLabelGap = 2;
constexpr Color kInactiveLight = Color::fromArgb(0xff999999);
constexpr Color kInactiveDark = Color::fromArgb(0xff757575);
// iOS's bar hairline.
constexpr Color kHairlineLight = Color::fromArgb(0x4d000000);
constexpr Color kHairlineDark = Color::fromArgb(0x29ffffff);
}  // namespace

CupertinoNavigationBarControl::CupertinoNavigationBarControl(ControlPtr control,
                                                             const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      root_(blockingSurface()),
      surface_(new DecorationItem(root_.get())) {
    // Kept behind the destinations, whose items also hang under root_.
    surface_->setZ(-2);
    destinations_ = std::make_unique<DestinationSet>(*this, root_.get(), root_.get());
}

CupertinoNavigationBarControl::~CupertinoNavigationBarControl() {
    // The destinations are released first, while root_, the parent of their items and the target
    // of the key filter, still exists.
    destinations_.reset();
}

QQuickItem* CupertinoNavigationBarControl::item() const {
    return root_.get();
}

void CupertinoNavigationBarControl::apply() {
    const CupertinoNavigationBarProps& p = props();
    const theme::Theme& t = *context().theme;
    const bool dark = t.brightness == Brightness::Dark;
    // p.iconSize through lengthOr, with 30 as the fallback.
    iconSize_ = lengthOr(p.iconSize, 30);

    BoxDecoration bar;
    bar.color = p.bgcolor.value_or(t.cupertino.barBgcolor);
    Border hairline;
    hairline.top = BorderSide{dark ? kHairlineDark : kHairlineLight, 1};
    // A parsed border replaces the hairline entirely; the default is one pixel, on the top edge
    // only.
    bar.border = parseBorder(p.border, &t).value_or(hairline);
    surface_->setDecoration(bar);

    std::vector<DestinationSet::Entry> entries;
    for (const ControlPtr& c : p.destinations)
        entries.push_back({c, true});
    destinations_->reconcile(entries);
    destinations_->sync(p.selectedIndex);
    destinations_->keys().setRtl(context().rtl);
    destinations_->keys().setRingColor(t.cupertino.primaryColor.withAlpha(0.5));

    DestinationLook active, inactive;
    // The active colour falls back to the indicator colour, then to the theme's primary colour.
    active.icon = p.activeColor.value_or(p.indicatorColor.value_or(t.cupertino.primaryColor));
    inactive.icon = p.inactiveColor.value_or(dark ? kInactiveDark : kInactiveLight);
    for (DestinationLook* look : {&active, &inactive}) {
        look->iconSize = iconSize_;
        look->label.fontSize = kLabelSize;
        look->label.fontWeight = 500;
        look->label.letterSpacing = -0.1;
        // In each state the label takes the icon's colour.
        look->label.color = look->icon;
        // iOS bars show no ink.
        look->ink = InkItem::Look{};
    }
    for (size_t i = 0; i < destinations_->size(); ++i) {
        const ControlPtr& c = (*destinations_)[i].control();
        destinations_->update(
            i, active, inactive,
            DestinationErrors{{"Error displaying " + c->type(), "icon must be specified"}, {}});
    }
    markNeedsLayout();
}

Size CupertinoNavigationBarControl::layout(const BoxConstraints& constraints) {
    const size_t n = destinations_->size();
    // The natural width is used only without a width bound: 62 per destination at the default icon
    // size, so 4 destinations ask for 248.
    const double natural = double(n) * (iconSize_ + 32);
    const Size size =
        constrain(constraints,
                  Size{hasBoundedWidth(constraints) ? constraints.maxWidth : natural, kBarHeight});
    root_->setSize(QSizeF(size.width, size.height));
    surface_->setBox(QRectF(0, 0, size.width, size.height));
    // Equal shares; with zero destinations the share is 0 and the loop does nothing.
    const double each = n ? size.width / double(n) : 0;
    const bool rtl = context().rtl;
    for (size_t i = 0; i < n; ++i) {
        DestinationCell& cell = (*destinations_)[i];
        // Right to left, the first destination takes the last slot: with n 4, i 0 goes to slot 3.
        const size_t slot = rtl ? n - 1 - i : i;
        const QRectF layer =
            stackDestination(cell, Size{each, size.height}, Size{each, iconSize_}, kLabelGap);
        cell.place(QRectF(double(slot) * each, 0, each, size.height), layer, 8);
    }
    // No indicator on this bar: only the keyboard ring is placed again.
    destinations_->placed(false);
    return size;
}

}  // namespace zuna
