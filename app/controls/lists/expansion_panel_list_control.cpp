/*
 * Lays out an expansion panel list inside a vertical scroll container. apply reads spacing,
 * colours and the panel look from props and theme. It keeps one view per visible ExpansionPanel
 * child and updates each with callbacks for toggling and relayout. arrange stacks the panels top
 * to bottom on cards drawn in a layer beneath them. Cards and divider lines come from pools that
 * grow on demand; entries left over are hidden.
 */
#include "expansion_panel_list_control.h"

#include <QQuickItem>

#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "expansion_panel.h"
#include "layout/box_constraints.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
constexpr double kCardRadius = 4;
}  // namespace

ExpansionPanelListControl::ExpansionPanelListControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      scroll_(this->control(), ScrollableControl::Mode::WrapContent),
      layer_(new QQuickItem(scroll_.contentItem())) {
    // The layer shares the content item with the panels; z -1 draws cards and lines underneath.
    layer_->setZ(-1);
}

ExpansionPanelListControl::~ExpansionPanelListControl() {
    panels_.clear();
}

QQuickItem* ExpansionPanelListControl::item() const {
    return scroll_.item();
}

void ExpansionPanelListControl::apply() {
    const ExpansionPanelListProps& p = props();
    const theme::Theme& t = *context().theme;
    scroll_.update(context(), ScrollableControl::settingsOf(p), Axis::Vertical);
    // Without a spacing the gap beside an open panel is 16.
    spacing_ = lengthOr(p.spacing, 16);
    dividerColor_ = p.dividerColor.value_or(t.scheme(ColorRole::OutlineVariant));
    cardColor_ = t.scheme(ColorRole::SurfaceContainerLow);
    const Color onSurface = t.scheme(ColorRole::OnSurface);
    ExpansionPanelView::Look look;
    look.arrow = p.expandIconColor.value_or(t.scheme(ColorRole::OnSurfaceVariant));
    look.hover = onSurface.withAlpha(0.08);
    look.focus = onSurface.withAlpha(0.1);
    look.pressed = onSurface.withAlpha(0.1);
    // The default padding is 16 above and below the heading while open, and none at the sides.
    const EdgeInsets pad = p.expandedHeaderPadding.value_or(EdgeInsets{0, 16, 0, 16});
    look.expandedHeaderPadding = EdgeInsets{lengthOr(pad.left, 0), lengthOr(pad.top, 0), lengthOr(pad.right, 0),
                                            lengthOr(pad.bottom, 0)};

    // Panels keep their views (and their motion) by control.
    std::vector<std::unique_ptr<ExpansionPanelView>> next;
    for (const ControlPtr& panel : p.controls) {
        // Children of other types and invisible panels get no view and take no space.
        if (panel->type() != "ExpansionPanel" || !panel->visible()) continue;
        auto same = std::find_if(panels_.begin(), panels_.end(),
                                 [&](const auto& view) { return view && view->control() == panel; });
        // Moving a view out leaves a null in panels_, which the search skips. A control listed
        // twice therefore gets a fresh view the second time.
        if (same != panels_.end()) next.push_back(std::move(*same));
        else next.push_back(std::make_unique<ExpansionPanelView>(panel, *this, scroll_.contentItem()));
    }
    // Views whose control is gone are destroyed here, with their items.
    panels_ = std::move(next);
    for (const auto& view : panels_) {
        const ControlPtr panel = view->control();
        view->update(*this, look, [this, panel] { toggle(panel); }, [this] { markNeedsLayout(); });
    }
    markNeedsLayout();
}

// The index counts every entry in "controls", skipped ones included. If the panel is not found, it
// equals the list's length.
void ExpansionPanelListControl::toggle(const ControlPtr& panel) {
    int64_t index = 0;
    for (const ControlPtr& c : props().controls) {
        if (c == panel) break;
        ++index;
    }
    // The new state is the opposite of the stored "expanded", which counts as false when unset.
    const bool next = !parseBool(panel->property("expanded"), false);
    // Stored first, so the program reads the panel's new state in its handler.
    panel->updateProperties(Map{{"expanded", next}}, true, true);
    control()->triggerEvent("change", Value(Map{{"index", index}, {"expanded", next}, {"data", index}}));
}

DecorationItem* ExpansionPanelListControl::card(size_t i) {
    while (cards_.size() <= i) cards_.push_back(new DecorationItem(layer_));
    cards_[i]->setVisible(true);
    return cards_[i];
}

DecorationItem* ExpansionPanelListControl::divider(size_t i) {
    while (dividers_.size() <= i) {
        // Lines go in the content item rather than the layer, with z 1, so they draw over the
        // panels.
        auto* line = new DecorationItem(scroll_.contentItem());
        line->setZ(1);
        dividers_.push_back(line);
    }
    dividers_[i]->setVisible(true);
    return dividers_[i];
}

Size ExpansionPanelListControl::layout(const BoxConstraints& constraints) {
    return scroll_.layout([this](const BoxConstraints& c) { return arrange(c); }, constraints);
}

Size ExpansionPanelListControl::arrange(const BoxConstraints& c) {
    // The list fills a bounded width; otherwise it takes the least width allowed.
    const double width = hasBoundedWidth(c) ? c.maxWidth : c.minWidth;
    const bool rtl = context().rtl;
    const double elevation = lengthOr(props().elevation, 2, 24);
    size_t cards = 0, lines = 0;
    double y = 0, cardTop = 0;
    // Closes the current card from cardTop down to bottom and takes the next card from the pool.
    auto closeCard = [&](double bottom) {
        SurfaceLook look;
        look.color = cardColor_;
        look.elevation = elevation;
        look.shape.radius = BorderRadius::all(Radius::circular(kCardRadius));
        DecorationItem* item = card(cards++);
        item->setDecoration(surfaceDecoration(look, Size{width, bottom - cardTop}));
        item->setBox(QRectF(0, cardTop, width, bottom - cardTop));
    };
    for (size_t i = 0; i < panels_.size(); ++i) {
        if (i > 0) {
            // An open (or opening) neighbour stands apart; closed ones share a card.
            const double apart = std::max(panels_[i - 1]->openness(), panels_[i]->openness());
            if (apart > 0) {
                closeCard(y);
                y += spacing_ * apart;
                cardTop = y;
            } else {
                DecorationItem* line = divider(lines++);
                line->setDecoration(flatBox(dividerColor_));
                // Closed neighbours get a 1-high line at the join, and no space is added.
                line->setBox(QRectF(0, y, width, 1));
            }
        }
        y += panels_[i]->layout(width, y, rtl);
    }
    // The last card is closed after the loop; an empty list draws none.
    if (!panels_.empty()) closeCard(y);
    // Pooled cards and lines not used in this pass are hidden, not deleted.
    for (size_t i = cards; i < cards_.size(); ++i) cards_[i]->setVisible(false);
    for (size_t i = lines; i < dividers_.size(); ++i) dividers_[i]->setVisible(false);
    return Size{width, constrainHeight(c, y)};
}

}  // namespace zuna
