/*
 * Builds a chip's look in two layers. The first is a base function that maps widget states to a
 * Material-style ButtonLook drawn from the theme's colour scheme. The second is an adjuster that
 * then overwrites parts of that look with the chip's own properties, falling back to the theme's
 * chip theme for any left unset. Both return closures that capture by value what they read (the
 * theme pointer, or the props, chip theme and parsed state colour), so they can be run again on
 * every state change after the call returns.
 */
#include "chip_look.h"

#include "controls/core/state_resolve.h"
#include "utils/parsers/colors.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {

ButtonLooks::Base materialChipLook(std::shared_ptr<const theme::Theme> theme) {
    return [theme = std::move(theme)](WidgetStates states) {
        const theme::Theme& t = *theme;
        const bool disabled = states.contains(WidgetState::Disabled);
        const bool selected = states.contains(WidgetState::Selected);
        const Color onSurface = t.scheme(ColorRole::OnSurface);
        ButtonLook look;
        look.textStyle = t.textStyle(TextThemeSlot::LabelLarge);
        look.shape.radius = BorderRadius::all(Radius::circular(8));
        look.minimumSize = Size{0, 32};
        look.padding = EdgeInsets{8, 4, 8, 4};
        look.iconSize = 18;
        look.shadow = t.scheme(ColorRole::Shadow);
        look.alignment = Alignment{-1, 0};
        // A selected chip's label uses the on-secondary-container colour and an unselected one the
        // on-surface-variant colour; the overlay below is tinted from this same colour.
        const Color fg = selected ? t.scheme(ColorRole::OnSecondaryContainer) : t.scheme(ColorRole::OnSurfaceVariant);
        look.foreground = disabled ? onSurface.withAlpha(0.38) : fg;
        // The icon takes the primary colour only when the chip is enabled and not selected; when
        // selected it matches the label.
        look.icon = disabled ? onSurface.withAlpha(0.38) : selected ? fg : t.scheme(ColorRole::Primary);
        // A selected chip gets a filled background and no border is set; an unselected one keeps
        // the default background and gets a 1-wide outline instead.
        if (selected) look.background = disabled ? onSurface.withAlpha(0.12) : t.scheme(ColorRole::SecondaryContainer);
        else look.shape.side = BorderSide{disabled ? onSurface.withAlpha(0.12) : t.scheme(ColorRole::OutlineVariant), 1};
        if (!disabled) {
            // Pressed or focused gives 0.10 and hovered 0.08; at rest the strength is 0, which
            // makes the overlay fully transparent. Disabled chips leave the overlay at its
            // default.
            const double strength = states.contains(WidgetState::Pressed) || states.contains(WidgetState::Focused) ? 0.10
                                    : states.contains(WidgetState::Hovered)                                       ? 0.08
                                                                                                                  : 0;
            look.overlay = fg.withAlpha(strength);
        }
        return look;
    };
}

ButtonLooks::Adjust ownChipLook(const ChipProps& p, const theme::Theme& t) {
    const theme::ChipTheme& c = t.components->chip;
    auto color = parseWidgetStateColor(p.color, &t);
    return [p, c, color](ButtonLook& look, WidgetStates states) {
        const bool disabled = states.contains(WidgetState::Disabled);
        const bool selected = states.contains(WidgetState::Selected);
        // Takes the chip's own value when it is set and the chip theme's otherwise, so a prop
        // always wins over the theme.
        auto pick = [](const auto& own, const auto& themed) { return own ? own : themed; };
        // Only one of the three background sources applies, in the order disabled, selected,
        // plain.
        if (disabled) {
            if (auto d = pick(p.disabledColor, c.disabledColor)) look.background = *d;
        } else if (selected) {
            if (auto s = pick(p.selectedColor, c.selectedColor)) look.background = *s;
        } else if (auto b = pick(p.bgcolor, c.bgcolor)) {
            look.background = *b;
        }
        // A state-dependent colour that resolves for these states overrides the background chosen
        // above. The chip's own colour is tried before the theme's.
        if (auto byState = resolveFor(color, states)) look.background = *byState;
        else if (auto themed = resolveFor(c.color, states)) look.background = *themed;
        if (auto s = pick(selected ? p.selectedShadowColor : p.shadowColor, selected ? c.selectedShadowColor : c.shadowColor))
            look.shadow = *s;
        // Elevation defaults to 0 and is clamped so that a negative value never reaches the look.
        look.elevation = std::max(0.0, pick(p.elevation, c.elevation).value_or(0.0));
        if (states.contains(WidgetState::Pressed)) {
            if (auto e = pick(p.elevationOnClick, c.elevationOnClick)) look.elevation = std::max(0.0, *e);
        }
        if (auto padding = pick(p.padding, c.padding)) look.padding = *padding;
        // A replacement shape that has no side of its own keeps the side the base look set, so the
        // unselected outline survives a custom corner shape.
        if (auto shape = pick(p.shape, c.shape)) {
            const BorderSide side = look.shape.side;
            look.shape = *shape;
            if (look.shape.side == BorderSide::none()) look.shape.side = side;
        }
        // An explicit border side beats both the base outline and the shape's own side.
        if (auto side = pick(p.borderSide, c.borderSide)) look.shape.side = *side;
        // The label style is merged over the large label style rather than replacing it, so the
        // fields it leaves unset keep the theme's values.
        if (auto style = pick(p.labelTextStyle, c.labelTextStyle)) look.textStyle = look.textStyle.mergedWith(*style);
    };
}

}  // namespace zuna
