/*
 * Keeps an owner's DestinationCells in the order of the given entries, together with their looks,
 * the selection and the keyboard. reconcile reuses a cell whose control and part flag match,
 * update works out each cell's look from the selected and disabled states, pick sends an enabled
 * index to selection_, and placed sets the indicator and ring once the owner has laid out. The
 * DestinationKeys callbacks index into cells_ at call time, so they follow each reconcile. Free
 * helpers give owners a root surface with an empty tapDown handler and the theme's default
 * destination colours.
 */
#include "destination_set.h"

#include <QQuickItem>
#include <algorithm>

#include "controls/core/element.h"
#include "controls/paint/pointer_item.h"
#include "utils/parsers/colors.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {
// Alphas of disabled content and of the hover and press layers.
constexpr double kDisabledOpacity = 0.38;
constexpr double kHoverOpacity = 0.08;
constexpr double kPressOpacity = 0.1;

// The layer's colour in these states: the owner's state map, else the
// Material overlay of the foreground.
Color overlay(const std::optional<WidgetStateValue<Color>>& given, WidgetStates states,
              Color foreground, double opacity) {
    // When a state map resolves no colour for these states, it falls back to the foreground at
    // that opacity.
    if (given)
        if (auto c = given->resolve(states)) return *c;
    return foreground.withAlpha(opacity);
}

InkItem::Look inkFor(const std::optional<WidgetStateValue<Color>>& given, bool selected,
                     Color foreground) {
    // A selected cell resolves the map with Selected added, so an owner's map can colour selected
    // hover and press apart from the rest.
    WidgetStates hovered{WidgetState::Hovered}, pressed{WidgetState::Pressed};
    if (selected) {
        hovered.add(WidgetState::Selected);
        pressed.add(WidgetState::Selected);
    }
    InkItem::Look look;
    look.hover = overlay(given, hovered, foreground, kHoverOpacity);
    look.highlight = overlay(given, pressed, foreground, kPressOpacity);
    // The splash uses the pressed colour.
    look.splash = look.highlight;
    return look;
}

}  // namespace

std::unique_ptr<PointerItem> blockingSurface() {
    auto surface = std::make_unique<PointerItem>();
    PointerItem::Handlers swallow;
    // tapDown gets an empty handler, so presses that land on the root do nothing.
    swallow.tapDown = [](QPointF, QPointF) {};
    surface->setHandlers(std::move(swallow));
    return surface;
}

DestinationPalette destinationPalette(const theme::Theme& t, const Value& overlayColor) {
    const auto given = parseWidgetStateColor(overlayColor, &t);
    DestinationPalette p;
    p.selectedIcon = t.scheme(ColorRole::OnSecondaryContainer);
    p.icon = t.scheme(ColorRole::OnSurfaceVariant);
    p.selectedLabel = t.scheme(ColorRole::OnSurface);
    p.label = t.scheme(ColorRole::OnSurfaceVariant);
    p.disabled = t.scheme(ColorRole::OnSurface).withAlpha(kDisabledOpacity);
    // Selected inks overlay the on-secondary-container colour; the others overlay on-surface.
    p.selectedInk = inkFor(given, true, t.scheme(ColorRole::OnSecondaryContainer));
    p.ink = inkFor(given, false, t.scheme(ColorRole::OnSurface));
    return p;
}

DestinationSet::DestinationSet(Element& owner, QQuickItem* root, QQuickItem* content,
                               std::string logPrefix)
    : owner_(owner), content_(content), logPrefix_(std::move(logPrefix)), indicator_(content) {
    DestinationKeys::Owner keys;
    keys.count = [this] { return int(cells_.size()); };
    keys.enabled = [this](int i) { return cells_[size_t(i)]->enabled(); };
    keys.selected = [this] { return selected(); };
    keys.pick = [this](int i) { pick(i); };
    keys.ringRect = [this](int i) {
        const DestinationCell& c = *cells_[size_t(i)];
        // The layer is moved into the content's coordinates by the cell box's origin.
        return c.layer().translated(c.box().topLeft());
    };
    keys.ringRadius = [this](int i) {
        const QRectF r = cells_[size_t(i)]->layer();
        // Half the shorter side, so a 64 by 32 layer gets a radius of 16 and becomes a pill.
        return std::min(r.width(), r.height()) / 2;
    };
    keys.reveal = [this](int i) {
        if (reveal_) reveal_(cells_[size_t(i)]->box());
    };
    keys_ = std::make_unique<DestinationKeys>(root, content, std::move(keys));
}

DestinationSet::~DestinationSet() {
    cells_.clear();
}

void DestinationSet::reconcile(const std::vector<Entry>& entries) {
    std::vector<std::unique_ptr<DestinationCell>> next;
    next.reserve(entries.size());
    for (const Entry& e : entries) {
        // A matched cell is moved out and leaves a null in cells_, which the check skips, so
        // repeated entries of one control each get their own cell.
        auto same = std::find_if(cells_.begin(), cells_.end(), [&](const auto& cell) {
            return cell && cell->control() == e.control && cell->part() == e.part;
        });
        if (same != cells_.end())
            next.push_back(std::move(*same));
        else
            next.push_back(std::make_unique<DestinationCell>(e.control, e.part, content_));
    }
    // Cells left unmatched are destroyed here, together with their items.
    cells_ = std::move(next);
}

void DestinationSet::update(size_t i, const DestinationLook& selectedLook,
                            const DestinationLook& look, const DestinationErrors& errors) {
    DestinationCell& cell = *cells_[i];
    const bool isSelected = selected() == int(i);
    // A destination is disabled when either the owner or the destination itself is disabled.
    const bool enabled = !owner_.control()->disabled() && !cell.control()->disabled();
    DestinationLook shown = isSelected ? selectedLook : look;
    if (!enabled) {
        // The disabled colour always comes from the theme palette and overrides both icon and
        // label, whatever look the owner gave.
        const Color dim = destinationPalette(*owner_.context().theme, Value()).disabled;
        shown.icon = dim;
        shown.label.color = dim;
    }
    // The tap captures this index, and each update rebuilds it, so it follows reorders.
    cell.update(owner_, isSelected, enabled, shown, errors, [this, i] { pick(int(i)); });
}

void DestinationSet::pick(int index) {
    // Taps and keys both reach here, and an index that is out of range or disabled, or a disabled
    // owner, is ignored.
    if (owner_.control()->disabled() || index < 0 || index >= int(cells_.size()) ||
        !cells_[size_t(index)]->enabled())
        return;
    selection_.pick(*owner_.control(), index, logPrefix_);
}

void DestinationSet::placed(bool showIndicator) {
    const std::optional<int> at = selected();
    // Without a selection, or with showIndicator false, the indicator is hidden.
    if (showIndicator && at) {
        const DestinationCell& c = *cells_[size_t(*at)];
        indicator_.show(at, c.layer().translated(c.box().topLeft()));
    } else {
        indicator_.show(std::nullopt, {});
    }
    keys_->refresh();
}

}  // namespace zuna
