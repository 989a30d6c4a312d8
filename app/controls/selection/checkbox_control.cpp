#include "checkbox_control.h"

#include <QQuickItem>

#include "check_box_item.h"
#include "controls/core/content_slot.h"
#include "controls/core/state_resolve.h"
#include "controls/text/text_look.h"
#include "toggle_row.h"
#include "utils/parsers/borders.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

constexpr double kBox = 18;
constexpr double kDisabled = 0.38;

// The next value of a press: two states flip; three go false, true, neither.
Value nextValue(const std::optional<bool>& value, bool tristate) {
    if (!tristate) return Value(!value.value_or(false));
    if (!value) return Value(false);
    return *value ? Value() : Value(true);
}


}  // namespace

CheckboxControl::CheckboxControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      row_(std::make_unique<ToggleRow>(this->control(), *context.items, "Checkbox")),
      box_(new CheckBoxItem(row_->indicator())) {
    row_->onStates([this] { showStates(); });
}

CheckboxControl::~CheckboxControl() = default;

QQuickItem* CheckboxControl::item() const {
    return row_->item();
}

void CheckboxControl::apply() {
    const CheckboxProps& p = props();
    row_->bind([this] { toggle(); }, control()->disabled());
    row_->setCursor(parseMouseCursor(p.mouseCursor));
    row_->autofocus(p.autofocus);
    row_->showLabel(*this, label_, "label", p.labelStyle, p.semanticsLabel);
    showStates();
    markNeedsLayout();
}

void CheckboxControl::toggle() {
    const CheckboxProps& p = props();
    const Value next = nextValue(p.value, p.tristate);
    // Stored and reported first, so the program reads the new value in its handler.
    control()->updateProperties(Map{{"value", next}}, true, true);
    control()->triggerEvent("change", next);
}

// The Material Design 3 check box: an 18 box with a 2 outline in the
// on-surface-variant colour, filled with the primary colour and a tick in
// on-primary when ticked; the error colours with "error"; everything in
// on-surface at 38 % while disabled.
void CheckboxControl::showStates() {
    const CheckboxProps& p = props();
    const theme::Theme& t = *context().theme;
    const theme::CheckboxTheme& given = t.components->checkbox;
    WidgetStates states = row_->states();
    // Ticked, or neither in tristate: the box is filled either way.
    const bool selected = p.value ? *p.value : p.tristate;
    if (selected) states.add(WidgetState::Selected);
    if (p.error) states.add(WidgetState::Error);
    const bool disabled = states.contains(WidgetState::Disabled);
    const Color onSurface = t.scheme(ColorRole::OnSurface);
    const Color accent = p.error ? t.scheme(ColorRole::Error) : t.scheme(ColorRole::Primary);

    CheckBoxItem::Look look;
    look.mark = !selected ? CheckBoxItem::Mark::None : p.value ? CheckBoxItem::Mark::Check : CheckBoxItem::Mark::Dash;
    const auto fillColors = parseWidgetStateColor(p.fillColor, &t);
    Color fill = disabled ? onSurface.withAlpha(kDisabled) : p.activeColor.value_or(accent);
    if (auto f = resolveFor(fillColors, states)) fill = *f;
    else if (auto f = resolveFor(given.fillColor, states)) fill = *f;
    look.fill = selected ? fill : Color{};
    look.markColor = disabled ? t.scheme(ColorRole::Surface)
                              : p.checkColor.value_or(resolveFor(given.checkColor, states).value_or(
                                    p.error ? t.scheme(ColorRole::OnError) : t.scheme(ColorRole::OnPrimary)));
    const Color outline = disabled ? onSurface.withAlpha(kDisabled)
                                   : p.error ? t.scheme(ColorRole::Error) : t.scheme(ColorRole::OnSurfaceVariant);
    look.side = BorderSide{outline, 2.0};
    if (auto side = parseWidgetStateBorderSide(p.borderSide, &t)) {
        if (auto s = side->resolve(states)) look.side = *s;
    } else if (given.borderSide) {
        look.side = *given.borderSide;
    }
    if (selected) look.side = BorderSide::none();
    look.shape = p.shape.value_or(given.shape.value_or(OutlinedBorder{OutlinedBorder::Kind::RoundedRectangle,
                                                                      BorderRadius::all(Radius::circular(2))}));
    box_->setLook(look);

    // The state layer: the accent over a ticked box, on-surface over a clear one.
    const InkItem::Look ink = ToggleRow::stateLayer(states, parseWidgetStateColor(p.overlayColor, &t), p.hoverColor,
                                                    given.overlayColor, selected || p.error ? accent : onSurface);
    row_->setInk(ink);
}

Size CheckboxControl::layout(const BoxConstraints& constraints) {
    const double reaction = 2 * props().splashRadius.value_or(20);
    const Size size = row_->layout(constraints, Size{reaction, reaction}, label_, props().labelPosition,
                                   context().rtl);
    box_->setSize(QSizeF(kBox, kBox));
    box_->setPosition(QPointF((reaction - kBox) / 2, (reaction - kBox) / 2));
    return size;
}

double CheckboxControl::intrinsic(IntrinsicKind kind, double extent) {
    const double reaction = 2 * props().splashRadius.value_or(20);
    return row_->intrinsic(Size{reaction, reaction}, label_, kind, extent);
}

}  // namespace zuna
