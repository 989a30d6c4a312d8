/*
 * Resolves a card's look in three layers. The card's own property comes first, then the theme's
 * card theme, then the Material defaults adjusted for the card's variant. Each field falls through
 * that chain on its own.
 */
#include "card_look.h"

#include "controls/boxes/boxes_props.h"
#include "controls/core/build_context.h"
#include "utils/parsers/borders.h"
#include "utils/theme/component_defaults.h"

namespace zuna {
namespace {

// The elevated card is the theme's default; the other two variants sit flat
// on a different container colour, the outlined one with a hairline.
theme::CardTheme variantDefaults(const theme::Theme& t, CardVariant variant) {
    // Every variant starts from the elevated defaults, and the switch only overrides colour,
    // elevation and border.
    theme::CardTheme d = theme::materialDefaults(t, std::type_identity<theme::CardTheme>{});
    switch (variant) {
        case CardVariant::Elevated:
            break;
        case CardVariant::Filled:
            d.color = t.scheme(ColorRole::SurfaceContainerHighest);
            d.elevation = 0;
            break;
        case CardVariant::Outlined:
            d.color = t.scheme(ColorRole::Surface);
            d.elevation = 0;
            // The outlined variant keeps the default shape and its corners and only adds a 1 wide
            // border.
            d.shape->side = BorderSide{t.scheme(ColorRole::OutlineVariant), 1.0};
            break;
    }
    return d;
}

}  // namespace

CardLook resolveCardLook(const CardProps& c, const BuildContext& context) {
    const theme::Theme& t = *context.theme;
    const theme::CardTheme& given = t.components->card;
    const theme::CardTheme d = variantDefaults(t, c.variant);
    CardLook look;
    // Each field falls back separately: a card with only bgcolor set still takes its elevation
    // from the theme or the default.
    look.surface.color = c.bgcolor.value_or(given.color.value_or(*d.color));
    look.surface.shadowColor = c.shadowColor.value_or(given.shadowColor.value_or(*d.shadowColor));
    look.surface.elevation = c.elevation.value_or(given.elevation.value_or(*d.elevation));
    look.surface.shape = c.shape.value_or(given.shape.value_or(*d.shape));
    look.margin = c.margin.value_or(given.margin.value_or(*d.margin));
    look.clip = c.clipBehavior.value_or(given.clipBehavior.value_or(*d.clipBehavior));
    // The border placement has no theme or default layer and comes straight from the card.
    look.borderOnForeground = c.showBorderOnForeground;
    return look;
}

}  // namespace zuna
