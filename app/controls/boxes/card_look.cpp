#include "card_look.h"

#include "controls/core/build_context.h"
#include "models/control.h"
#include "utils/parsers/borders.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/geometry_parsers.h"
#include "utils/parsers/numbers.h"
#include "utils/parsers/parse_enum.h"
#include "utils/theme/component_defaults.h"

namespace zuna {
namespace {

// The elevated card is the theme's default; the other two variants sit flat
// on a different container colour, the outlined one with a hairline.
theme::CardTheme variantDefaults(const theme::Theme& t, CardVariant variant) {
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
            d.shape->side = BorderSide{t.scheme(ColorRole::OutlineVariant), 1.0};
            break;
    }
    return d;
}

}  // namespace

CardLook resolveCardLook(const Control& c, const BuildContext& context) {
    const theme::Theme& t = *context.theme;
    const theme::CardTheme& given = t.components->card;
    const theme::CardTheme d =
        variantDefaults(t, getEnum<CardVariant>(c, "variant", CardVariant::Elevated));
    const ThemeLookup* lookup = &t;
    CardLook look;
    look.surface.color = getColor(c, "bgcolor", lookup).value_or(given.color.value_or(*d.color));
    look.surface.shadowColor =
        getColor(c, "shadow_color", lookup).value_or(given.shadowColor.value_or(*d.shadowColor));
    look.surface.elevation =
        getDouble(c, "elevation").value_or(given.elevation.value_or(*d.elevation));
    look.surface.shape =
        getOutlinedBorder(c, "shape", lookup).value_or(given.shape.value_or(*d.shape));
    look.margin = getEdgeInsets(c, "margin").value_or(given.margin.value_or(*d.margin));
    look.clip = getEnum<ClipBehavior>(c, "clip_behavior")
                    .value_or(given.clipBehavior.value_or(*d.clipBehavior));
    look.borderOnForeground = getBool(c, "show_border_on_foreground", true);
    return look;
}

}  // namespace zuna
