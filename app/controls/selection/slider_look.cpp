/*
 * Turns a slider's given colours into a SliderTrackItem::Look for its design, without thumbs, and
 * picks a thumb's state-layer colour. Material colours come first from the program, then from the
 * theme's slider component, then from the colour scheme. Cupertino colours come from the program,
 * then from the Cupertino colours, and a disabled pass runs over all of them at the end.
 */
#include "slider_look.h"

#include "controls/core/state_resolve.h"
#include "cupertino_colors.h"
#include "utils/parsers/colors.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

SliderTrackItem::Look material(const SliderColors& p, const theme::Theme& t, bool disabled) {
    const theme::SliderTheme& given = t.components->slider;
    const Color onSurface = t.scheme(ColorRole::OnSurface);
    const Color primary = t.scheme(ColorRole::Primary);
    SliderTrackItem::Look look;
    // While disabled, the program's and the theme's colours are ignored. Otherwise the program's
    // colour wins, then the theme's, then primary.
    look.active = disabled ? onSurface.withAlpha(0.38) : p.active.value_or(given.activeTrackColor.value_or(primary));
    look.inactive = disabled ? onSurface.withAlpha(0.12)
                             : p.inactive.value_or(given.inactiveTrackColor.value_or(
                                   t.scheme(ColorRole::SurfaceContainerHighest)));
    // The secondary colour keeps its enabled value while disabled.
    look.secondary = p.secondary.value_or(given.secondaryActiveTrackColor.value_or(primary.withAlpha(0.54)));
    // An unset thumb colour follows the program's active colour before the theme's thumb colour.
    // This is why a range slider's thumbs match its track.
    look.thumb = disabled ? onSurface.withAlpha(0.38) : p.thumb.value_or(p.active.value_or(given.thumbColor.value_or(primary)));
    look.activeTick = t.scheme(ColorRole::OnPrimary).withAlpha(0.38);
    look.inactiveTick = t.scheme(ColorRole::OnSurfaceVariant).withAlpha(0.38);
    look.bubble = given.valueIndicatorColor.value_or(primary);
    look.bubbleText = t.scheme(ColorRole::OnPrimary);
    return look;
}

SliderTrackItem::Look cupertino(const SliderColors& p, const theme::Theme& t, bool disabled) {
    const CupertinoColors ios = cupertinoColors(t);
    SliderTrackItem::Look look;
    look.trackHeight = 4;
    look.thumbDiameter = 28;
    look.active = p.active.value_or(t.cupertino.primaryColor);
    look.inactive = p.inactive.value_or(ios.sliderTrack);
    // The secondary colour is the active colour at 40 % of its own alpha, so an opaque accent
    // gives 0.4.
    look.secondary = p.secondary.value_or(look.active.withAlpha(look.active.a * 0.4));
    look.thumb = p.thumb.value_or(ios.thumb);
    look.thumbShadow = ios.shadow;
    // cupertinoDisabled runs after every colour is chosen, so the program's colours are dimmed
    // too.
    if (disabled) {
        for (Color* c : {&look.active, &look.inactive, &look.secondary, &look.thumb, &look.thumbShadow})
            *c = cupertinoDisabled(*c);
    }
    return look;
}

}  // namespace

SliderTrackItem::Look sliderLook(SelectionDesign design, const SliderColors& given, const theme::Theme& theme,
                                 bool disabled) {
    return design == SelectionDesign::Cupertino ? cupertino(given, theme, disabled)
                                                : material(given, theme, disabled);
}

Color sliderThumbOverlay(SelectionDesign design, const SliderColors& given, const theme::Theme& t,
                         WidgetStates states) {
    // A disabled thumb gets no layer. Otherwise the program's state colour resolved for these
    // states wins. If it resolves to nothing, Material falls back to primary and Cupertino to
    // none.
    if (states.contains(WidgetState::Disabled)) return {};
    if (auto o = resolveFor(parseWidgetStateColor(given.overlay, &t), states)) return *o;
    if (design == SelectionDesign::Cupertino) return {};
    // Held or focused outranks hovered. Hovered and focused together give 0.10, and no state gives
    // alpha 0, which the track item skips.
    const double strength = states.contains(WidgetState::Dragged) || states.contains(WidgetState::Focused) ? 0.10
                            : states.contains(WidgetState::Hovered)                                       ? 0.08
                                                                                                          : 0;
    return t.scheme(ColorRole::Primary).withAlpha(strength);
}

bool sliderShowsLabel(SelectionDesign design) {
    return design == SelectionDesign::Material;
}

}  // namespace zuna
