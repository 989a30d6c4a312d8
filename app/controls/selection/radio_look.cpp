#include "radio_look.h"

#include "controls/core/state_resolve.h"
#include "controls/selection/selection_props.h"
#include "cupertino_colors.h"
#include "toggle_row.h"
#include "utils/parsers/colors.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

// The Material Design 3 radio: a 20 ring in on-surface-variant, the
// primary colour with a dot when selected, on-surface at 38 % disabled.
RadioLook material(const RadioProps& p, const theme::Theme& t, WidgetStates states) {
    const theme::RadioTheme& given = t.components->radio;
    const bool on = states.contains(WidgetState::Selected);
    const Color onSurface = t.scheme(ColorRole::OnSurface);
    const Color accent = p.activeColor.value_or(t.scheme(ColorRole::Primary));
    Color color = states.contains(WidgetState::Disabled) ? onSurface.withAlpha(0.38)
                  : on                                   ? accent
                                                         : t.scheme(ColorRole::OnSurfaceVariant);
    if (auto c = resolveFor(parseWidgetStateColor(p.fillColor, &t), states)) color = *c;
    else if (auto c = resolveFor(given.fillColor, states)) color = *c;
    RadioLook look;
    look.radio.ring = look.radio.dot = color;
    look.radio.selected = on;
    look.ink = ToggleRow::stateLayer(states, parseWidgetStateColor(p.overlayColor, &t), p.hoverColor,
                                     given.overlayColor, on ? accent : onSurface);
    return look;
}

// The iOS radio: a disc with a hairline rim on the page's surface; when
// selected, filled with the accent around a white dot. Half strength
// disabled, and no state layer unless the program asks for one.
RadioLook cupertino(const RadioProps& p, const theme::Theme& t, WidgetStates states) {
    const CupertinoColors ios = cupertinoColors(t);
    const bool on = states.contains(WidgetState::Selected);
    Color accent = p.activeColor.value_or(t.cupertino.primaryColor);
    if (auto c = resolveFor(parseWidgetStateColor(p.fillColor, &t), states)) accent = *c;
    RadioLook look;
    RadioItem::Look& r = look.radio;
    r.selected = on;
    r.ring = on ? Color{} : ios.outline;
    r.ringWidth = 0.05;
    r.fill = on ? accent : ios.surface;
    r.dot = ios.thumb;
    r.dotRadius = 0.2;
    if (states.contains(WidgetState::Disabled)) {
        for (Color* c : {&r.ring, &r.fill, &r.dot}) *c = cupertinoDisabled(*c);
    }
    look.ink = ToggleRow::stateLayer(states, parseWidgetStateColor(p.overlayColor, &t), p.hoverColor, std::nullopt,
                                     Color{});
    return look;
}

}  // namespace

RadioLook radioLook(SelectionDesign design, const RadioProps& props, const theme::Theme& theme, WidgetStates states) {
    return design == SelectionDesign::Cupertino ? cupertino(props, theme, states) : material(props, theme, states);
}

}  // namespace zuna
