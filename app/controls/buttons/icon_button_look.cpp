/*
 * Computes the Material look of an icon button for any set of widget states. iconLook starts from
 * a 40 by 40 stadium with 8 padding and a 24 icon in OnSurfaceVariant, and the variant then picks
 * the background and foreground. It ends with either the disabled colours or a state layer over
 * the foreground. materialIconButtonLook wraps iconLook in a closure that holds the theme, and
 * iconButtonStyleDefaults supplies the fallbacks for states a style record leaves unmatched.
 */
#include "icon_button_look.h"

#include "utils/theme/theme.h"

namespace zuna {
namespace {

// Alpha of disabled content (icon, text) and of a disabled container or outline, both over
// OnSurface.
constexpr double kDisabledContent = 0.38;
constexpr double kDisabledContainer = 0.12;

double stateLayer(WidgetStates states) {
    // Pressed or focused gives 10%, hovered 8%, none 0; a pressed button that is also hovered
    // takes 0.10.
    if (states.contains(WidgetState::Pressed) || states.contains(WidgetState::Focused)) return 0.10;
    return states.contains(WidgetState::Hovered) ? 0.08 : 0;
}

ButtonLook iconLook(const theme::Theme& t, IconButtonVariant variant, bool toggles, WidgetStates states) {
    const bool selected = states.contains(WidgetState::Selected);
    // A button that does not toggle always shows its variant's own colours.
    const bool on = selected || !toggles;
    ButtonLook look;
    look.shadow = t.scheme(ColorRole::Shadow);
    look.shape.kind = OutlinedBorder::Kind::Stadium;
    look.minimumSize = Size{40, 40};
    look.padding = EdgeInsets::all(8);
    look.iconSize = 24;
    Color fg = t.scheme(ColorRole::OnSurfaceVariant);
    // Transparent unless the variant fills it: Standard and unselected Outlined draw no container,
    // and the disabled branch tests bg.a for that.
    Color bg{};
    switch (variant) {
        case IconButtonVariant::Standard:
            if (selected) fg = t.scheme(ColorRole::Primary);
            break;
        case IconButtonVariant::Outlined:
            // A selected Outlined button drops its outline and fills with the inverse surface
            // instead.
            if (selected) {
                bg = t.scheme(ColorRole::InverseSurface);
                fg = t.scheme(ColorRole::OnInverseSurface);
            } else {
                look.shape.side = BorderSide{t.scheme(ColorRole::Outline), 1.0};
            }
            break;
        case IconButtonVariant::FilledTonal:
            // Example: a toggling Filled button that is unselected gets SurfaceContainerHighest
            // with a Primary icon; selected or non-toggling it gets Primary with OnPrimary.
            bg = on ? t.scheme(ColorRole::SecondaryContainer) : t.scheme(ColorRole::SurfaceContainerHighest);
            fg = on ? t.scheme(ColorRole::OnSecondaryContainer) : t.scheme(ColorRole::OnSurfaceVariant);
            break;
        case IconButtonVariant::Filled:
            bg = on ? t.scheme(ColorRole::Primary) : t.scheme(ColorRole::SurfaceContainerHighest);
            fg = on ? t.scheme(ColorRole::OnPrimary) : t.scheme(ColorRole::Primary);
            break;
    }
    if (states.contains(WidgetState::Disabled)) {
        const Color onSurface = t.scheme(ColorRole::OnSurface);
        fg = onSurface.withAlpha(kDisabledContent);
        // Only a visible container or outline is dimmed; a transparent background stays
        // transparent, and a missing outline stays absent.
        if (bg.a > 0) bg = onSurface.withAlpha(kDisabledContainer);
        if (look.shape.side.width > 0) look.shape.side.color = onSurface.withAlpha(kDisabledContainer);
        look.overlay = Color{};
    } else {
        // The overlay is the foreground scaled by the state layer: a foreground at alpha 0.5,
        // hovered, gives an overlay alpha of 0.5 × 0.08 = 0.04.
        look.overlay = fg.withAlpha(fg.a * stateLayer(states));
    }
    look.foreground = look.icon = fg;
    look.background = bg;
    return look;
}

}  // namespace

ButtonLooks::Base materialIconButtonLook(std::shared_ptr<const theme::Theme> theme, IconButtonVariant variant,
                                         bool toggles) {
    // The closure keeps its own reference to the theme, so the theme lives as long as the look can
    // be resolved.
    return [theme = std::move(theme), variant, toggles](WidgetStates states) {
        return iconLook(*theme, variant, toggles, states);
    };
}

ButtonStyleDefaults iconButtonStyleDefaults(const theme::Theme& theme) {
    ButtonStyleDefaults d;
    d.foregroundColor = theme.scheme(ColorRole::Primary);
    d.backgroundColor = Color{};
    d.overlayColor = Color{};
    d.shadowColor = Color{};
    d.elevation = 0;
    d.padding = EdgeInsets::all(8);
    return d;
}

}  // namespace zuna
