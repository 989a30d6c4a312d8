#include "switch_look.h"

#include <algorithm>

#include "controls/core/state_resolve.h"
#include "controls/selection/selection_props.h"
#include "cupertino_colors.h"
#include "toggle_row.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/state_scalars.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

// The program's state colours win over the design's; the theme's come
// between for the Material look.
void applyStateColors(SwitchItem::Look& look, const SwitchProps& p, const theme::Theme& t, WidgetStates states,
                      const theme::SwitchTheme* given) {
    auto pick = [&](Color& into, const Value& own, const std::optional<WidgetStateValue<Color>>* themed) {
        if (auto c = resolveFor(parseWidgetStateColor(own, &t), states)) into = *c;
        else if (themed) {
            if (auto c = resolveFor(*themed, states)) into = *c;
        }
    };
    pick(look.track, p.trackColor, given ? &given->trackColor : nullptr);
    pick(look.thumb, p.thumbColor, given ? &given->thumbColor : nullptr);
    pick(look.trackOutline, p.trackOutlineColor, given ? &given->trackOutlineColor : nullptr);
    if (auto w = resolveFor(parseWidgetStateDouble(p.trackOutlineWidth), states))
        look.trackOutlineWidth = std::max(0.0, *w);
}

// The Material Design 3 switch, a 52 by 32 track. Off: the highest
// container colour with an outline and a small thumb in the outline
// colour; on: the primary colour with a large thumb in on-primary; pressed,
// the thumb grows. Disabled, the colours fade.
SwitchLook material(const SwitchProps& p, const theme::Theme& t, WidgetStates states) {
    const theme::SwitchTheme& given = t.components->switchTheme;
    const bool disabled = states.contains(WidgetState::Disabled);
    const bool pressed = states.contains(WidgetState::Pressed);
    const Color onSurface = t.scheme(ColorRole::OnSurface);
    SwitchLook look;
    look.track = Size{52, 32};
    SwitchItem::Look& s = look.item;
    if (p.value) {
        s.track = disabled ? onSurface.withAlpha(0.12) : p.activeTrackColor.value_or(t.scheme(ColorRole::Primary));
        s.thumb = disabled ? t.scheme(ColorRole::Surface) : p.activeColor.value_or(t.scheme(ColorRole::OnPrimary));
        s.trackOutline = Color{};
        s.thumbDiameter = pressed ? 28 : 24;
    } else {
        const Color highest = t.scheme(ColorRole::SurfaceContainerHighest);
        s.track = disabled ? highest.withAlpha(0.12) : p.inactiveTrackColor.value_or(highest);
        s.thumb = disabled ? onSurface.withAlpha(0.38) : p.inactiveThumbColor.value_or(t.scheme(ColorRole::Outline));
        s.trackOutline = disabled ? onSurface.withAlpha(0.12) : t.scheme(ColorRole::Outline);
        s.thumbDiameter = pressed ? 28 : 16;
    }
    applyStateColors(s, p, t, states, &given);
    // The state layer follows the thumb's side: the primary colour when on.
    look.ink = ToggleRow::stateLayer(states, parseWidgetStateColor(p.overlayColor, &t), p.hoverColor,
                                     given.overlayColor, p.value ? t.scheme(ColorRole::Primary) : onSurface);
    return look;
}

// The iOS switch, a 51 by 31 track: green when on, the system's light fill
// when off, under a white raised thumb of 27 that does not change size;
// the on and off marks where the program gives their colours. Half
// strength disabled.
SwitchLook cupertino(const SwitchProps& p, const theme::Theme& t, WidgetStates states) {
    const CupertinoColors ios = cupertinoColors(t);
    SwitchLook look;
    look.track = Size{51, 31};
    SwitchItem::Look& s = look.item;
    s.track = p.value ? p.activeTrackColor.value_or(ios.green) : p.inactiveTrackColor.value_or(ios.switchTrack);
    s.thumb = p.value ? p.activeColor.value_or(ios.thumb) : p.inactiveThumbColor.value_or(ios.thumb);
    s.thumbShadow = ios.shadow;
    s.thumbDiameter = 27;
    s.trackOutlineWidth = 0;
    s.onMark = p.onLabelColor.value_or(Color{});
    s.offMark = p.offLabelColor.value_or(Color{});
    applyStateColors(s, p, t, states, nullptr);
    if (states.contains(WidgetState::Disabled)) {
        for (Color* c : {&s.track, &s.thumb, &s.thumbShadow, &s.onMark, &s.offMark}) *c = cupertinoDisabled(*c);
    }
    look.ink = ToggleRow::stateLayer(states, parseWidgetStateColor(p.overlayColor, &t), p.hoverColor, std::nullopt,
                                     Color{});
    return look;
}

}  // namespace

SwitchLook switchLook(SelectionDesign design, const SwitchProps& props, const theme::Theme& theme,
                      WidgetStates states) {
    return design == SelectionDesign::Cupertino ? cupertino(props, theme, states) : material(props, theme, states);
}

}  // namespace zuna
