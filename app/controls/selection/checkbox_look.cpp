#include "checkbox_look.h"

#include "controls/core/state_resolve.h"
#include "controls/selection/selection_props.h"
#include "cupertino_colors.h"
#include "toggle_row.h"
#include "utils/parsers/borders.h"
#include "utils/parsers/colors.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

constexpr double kDisabled = 0.38;

CheckBoxItem::Mark markOf(const CheckboxProps& p, bool selected) {
    if (!selected) return CheckBoxItem::Mark::None;
    return p.value ? CheckBoxItem::Mark::Check : CheckBoxItem::Mark::Dash;
}

// The Material Design 3 check box: an 18 box with a 2 outline in the
// on-surface-variant colour, filled with the primary colour and a tick in
// on-primary when ticked; the error colours with "error"; everything in
// on-surface at 38 % while disabled.
CheckboxLook material(const CheckboxProps& p, const theme::Theme& t, WidgetStates states) {
    const theme::CheckboxTheme& given = t.components->checkbox;
    const bool selected = states.contains(WidgetState::Selected);
    const bool disabled = states.contains(WidgetState::Disabled);
    const Color onSurface = t.scheme(ColorRole::OnSurface);
    const Color accent = p.error ? t.scheme(ColorRole::Error) : t.scheme(ColorRole::Primary);
    CheckboxLook look;
    CheckBoxItem::Look& box = look.box;
    box.mark = markOf(p, selected);
    Color fill = disabled ? onSurface.withAlpha(kDisabled) : p.activeColor.value_or(accent);
    if (auto f = resolveFor(parseWidgetStateColor(p.fillColor, &t), states)) fill = *f;
    else if (auto f = resolveFor(given.fillColor, states)) fill = *f;
    box.fill = selected ? fill : Color{};
    box.markColor = disabled ? t.scheme(ColorRole::Surface)
                             : p.checkColor.value_or(resolveFor(given.checkColor, states).value_or(
                                   p.error ? t.scheme(ColorRole::OnError) : t.scheme(ColorRole::OnPrimary)));
    const Color outline = disabled ? onSurface.withAlpha(kDisabled)
                                   : p.error ? t.scheme(ColorRole::Error) : t.scheme(ColorRole::OnSurfaceVariant);
    box.side = BorderSide{outline, 2.0};
    if (auto side = parseWidgetStateBorderSide(p.borderSide, &t)) {
        if (auto s = side->resolve(states)) box.side = *s;
    } else if (given.borderSide) {
        box.side = *given.borderSide;
    }
    if (selected) box.side = BorderSide::none();
    box.shape = p.shape.value_or(given.shape.value_or(
        OutlinedBorder{OutlinedBorder::Kind::RoundedRectangle, BorderRadius::all(Radius::circular(2))}));
    // The state layer: the accent over a ticked box, on-surface over a clear one.
    look.ink = ToggleRow::stateLayer(states, parseWidgetStateColor(p.overlayColor, &t), p.hoverColor,
                                     given.overlayColor, selected || p.error ? accent : onSurface);
    return look;
}

// The iOS check box: a rounded 18 box with a hairline rim on the page's
// surface, filled with the accent and a white tick when ticked; no state
// layer, and half strength while disabled.
CheckboxLook cupertino(const CheckboxProps& p, const theme::Theme& t, WidgetStates states) {
    const CupertinoColors ios = cupertinoColors(t);
    const bool selected = states.contains(WidgetState::Selected);
    const Color accent = p.error ? t.scheme(ColorRole::Error) : t.cupertino.primaryColor;
    CheckboxLook look;
    CheckBoxItem::Look& box = look.box;
    box.mark = markOf(p, selected);
    box.fill = selected ? p.activeColor.value_or(accent) : ios.surface;
    if (auto f = resolveFor(parseWidgetStateColor(p.fillColor, &t), states)) box.fill = *f;
    box.markColor = p.checkColor.value_or(ios.thumb);
    box.side = selected ? BorderSide::none() : BorderSide{p.error ? accent : ios.outline, 1.0};
    if (auto side = parseWidgetStateBorderSide(p.borderSide, &t)) {
        if (auto s = side->resolve(states)) box.side = *s;
    }
    box.shape = p.shape.value_or(
        OutlinedBorder{OutlinedBorder::Kind::RoundedRectangle, BorderRadius::all(Radius::circular(4))});
    if (states.contains(WidgetState::Disabled)) {
        box.fill = cupertinoDisabled(box.fill);
        box.markColor = cupertinoDisabled(box.markColor);
        box.side.color = cupertinoDisabled(box.side.color);
    }
    // iOS has no state layer; one the program asks for is drawn.
    look.ink = ToggleRow::stateLayer(states, parseWidgetStateColor(p.overlayColor, &t), p.hoverColor, std::nullopt,
                                     Color{});
    return look;
}

}  // namespace

CheckboxLook checkboxLook(SelectionDesign design, const CheckboxProps& props, const theme::Theme& theme,
                          WidgetStates states) {
    return design == SelectionDesign::Cupertino ? cupertino(props, theme, states) : material(props, theme, states);
}

}  // namespace zuna
