#include "switch_control.h"

#include <QQuickItem>

#include "controls/core/state_resolve.h"
#include "switch_item.h"
#include "toggle_row.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/parsers/state_scalars.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

// The Material Design 3 switch: a 52 by 32 track in a 60 by 48 box.
constexpr Size kTrack{52, 32};
constexpr Size kBox{60, 48};


}  // namespace

SwitchControl::SwitchControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      row_(std::make_unique<ToggleRow>(this->control(), *context.items, "Switch")),
      switch_(new SwitchItem(row_->indicator())) {
    row_->onStates([this] { showStates(); });
}

SwitchControl::~SwitchControl() = default;

QQuickItem* SwitchControl::item() const {
    return row_->item();
}

void SwitchControl::apply() {
    const SwitchProps& p = props();
    row_->bind([this] { toggle(); }, control()->disabled());
    row_->setCursor(parseMouseCursor(p.mouseCursor));
    row_->autofocus(p.autofocus);
    row_->showLabel(*this, label_, "label", p.labelTextStyle);
    switch_->setOn(p.value);
    showStates();
    markNeedsLayout();
}

void SwitchControl::toggle() {
    const Value next(!props().value);
    control()->updateProperties(Map{{"value", next}}, true, true);
    control()->triggerEvent("change", next);
}

// Off: the highest container colour with an outline and a small thumb in
// the outline colour; on: the primary colour with a large thumb in
// on-primary; pressed, the thumb grows. Disabled, the colours fade.
void SwitchControl::showStates() {
    const SwitchProps& p = props();
    const theme::Theme& t = *context().theme;
    const theme::SwitchTheme& given = t.components->switchTheme;
    WidgetStates states = row_->states();
    if (p.value) states.add(WidgetState::Selected);
    const bool disabled = states.contains(WidgetState::Disabled);
    const bool pressed = states.contains(WidgetState::Pressed);
    const Color onSurface = t.scheme(ColorRole::OnSurface);

    SwitchItem::Look look;
    if (p.value) {
        look.track = disabled ? onSurface.withAlpha(0.12) : p.activeTrackColor.value_or(t.scheme(ColorRole::Primary));
        look.thumb = disabled ? t.scheme(ColorRole::Surface) : p.activeColor.value_or(t.scheme(ColorRole::OnPrimary));
        look.trackOutline = Color{};
        look.thumbDiameter = pressed ? 28 : 24;
    } else {
        const Color highest = t.scheme(ColorRole::SurfaceContainerHighest);
        look.track = disabled ? highest.withAlpha(0.12) : p.inactiveTrackColor.value_or(highest);
        look.thumb = disabled ? onSurface.withAlpha(0.38) : p.inactiveThumbColor.value_or(t.scheme(ColorRole::Outline));
        look.trackOutline = disabled ? onSurface.withAlpha(0.12) : t.scheme(ColorRole::Outline);
        look.thumbDiameter = pressed ? 28 : 16;
    }
    if (auto c = resolveFor(parseWidgetStateColor(p.trackColor, &t), states)) look.track = *c;
    else if (auto c = resolveFor(given.trackColor, states)) look.track = *c;
    if (auto c = resolveFor(parseWidgetStateColor(p.thumbColor, &t), states)) look.thumb = *c;
    else if (auto c = resolveFor(given.thumbColor, states)) look.thumb = *c;
    if (auto c = resolveFor(parseWidgetStateColor(p.trackOutlineColor, &t), states)) look.trackOutline = *c;
    else if (auto c = resolveFor(given.trackOutlineColor, states)) look.trackOutline = *c;
    if (auto w = resolveFor(parseWidgetStateDouble(p.trackOutlineWidth), states)) look.trackOutlineWidth = std::max(0.0, *w);
    switch_->setLook(look);

    // The state layer follows the thumb's side: the primary colour when on.
    const InkItem::Look ink = ToggleRow::stateLayer(states, parseWidgetStateColor(p.overlayColor, &t), p.hoverColor,
                                                    given.overlayColor, p.value ? t.scheme(ColorRole::Primary) : onSurface);
    row_->setInk(ink);
}

Size SwitchControl::indicatorSize() const {
    const EdgeInsets pad = props().padding.value_or(EdgeInsets{});
    return Size{kBox.width + pad.left + pad.right, kBox.height + pad.top + pad.bottom};
}

Size SwitchControl::layout(const BoxConstraints& constraints) {
    const Size box = indicatorSize();
    const Size size = row_->layout(constraints, box, label_, props().labelPosition, context().rtl);
    switch_->setSize(QSizeF(kTrack.width, kTrack.height));
    switch_->setPosition(QPointF((box.width - kTrack.width) / 2, (box.height - kTrack.height) / 2));
    return size;
}

double SwitchControl::intrinsic(IntrinsicKind kind, double extent) {
    return row_->intrinsic(indicatorSize(), label_, kind, extent);
}

}  // namespace zuna
