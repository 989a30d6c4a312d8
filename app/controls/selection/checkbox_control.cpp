#include "checkbox_control.h"

#include <QQuickItem>

#include "check_box_item.h"
#include "controls/core/content_slot.h"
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

template <typename T>
std::optional<T> resolved(const std::optional<WidgetStateValue<T>>& v, WidgetStates states) {
    return v ? v->resolve(states) : std::nullopt;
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
    const bool disabled = control()->disabled();
    row_->bind([this] { toggle(); }, disabled);
    row_->setCursor(parseMouseCursor(p.mouseCursor));
    row_->autofocus(p.autofocus);
    TextStyle style = p.labelStyle.value_or(TextStyle{});
    if (disabled) style.color = context().theme->color(theme::ThemeColor::Disabled);
    label_.buildTextOrWidget(*this, row_->labelParent(), "label", style);
    const Value& label = control()->property("label");
    const std::string_view name =
        p.semanticsLabel ? std::string_view(*p.semanticsLabel) : label.isText() ? label.text() : std::string_view();
    row_->setAccessibleName(QString::fromUtf8(name.data(), qsizetype(name.size())));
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
    if (auto f = resolved(fillColors, states)) fill = *f;
    else if (auto f = resolved(given.fillColor, states)) fill = *f;
    look.fill = selected ? fill : Color{};
    look.markColor = disabled ? t.scheme(ColorRole::Surface)
                              : p.checkColor.value_or(resolved(given.checkColor, states).value_or(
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
    const auto overlays = parseWidgetStateColor(p.overlayColor, &t);
    auto layer = [&](WidgetState state, double strength, const std::optional<Color>& own) {
        WidgetStates s = states;
        s.add(state);
        if (auto o = resolved(overlays, s)) return *o;
        if (own) return *own;
        if (auto o = resolved(given.overlayColor, s)) return *o;
        const Color base = selected ? accent : (p.error ? accent : onSurface);
        return base.withAlpha(strength);
    };
    InkItem::Look ink;
    if (!disabled) {
        ink.hover = layer(WidgetState::Hovered, 0.08, p.hoverColor);
        ink.highlight = layer(WidgetState::Pressed, 0.10, std::nullopt);
        ink.splash = ink.highlight;
    }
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
