/*
 * Turns an icon value into a glyph by asking the context's extensions, and builds the look an
 * IconItem paints. The control's own overrides win, the theme's icon theme fills in the rest, and
 * the theme's opacity scales the final alpha.
 */
#include "icon_look.h"

#include "controls/core/build_context.h"
#include "controls/core/zuna_extension.h"
#include "controls/paint/qt_types.h"
#include "utils/theme/component_defaults.h"

namespace zuna {

std::optional<IconGlyph> iconGlyph(const BuildContext& context, const Value& icon) {
    if (!context.extensions) return std::nullopt;
    std::vector<const IconGlyphLookup*> lookups;
    lookups.reserve(context.extensions->size());
    for (const auto& extension : *context.extensions)
        lookups.push_back(extension.get());
    return parseIconData(icon, lookups);
}

IconItem::Look iconLook(const BuildContext& context, std::optional<IconGlyph> glyph,
                        const IconOverrides& overrides) {
    IconItem::Look look;
    // Without a theme, an unset colour falls back to opaque black and an unset size to 24.
    Color color = overrides.color.value_or(Color::fromArgb(0xff000000));
    double opacity = 1;
    look.size = overrides.size.value_or(24);
    if (context.theme) {
        const theme::IconTheme icons =
            theme::withDefaults(*context.theme, context.theme->components->icon);
        if (!overrides.color) color = *icons.color;
        if (!overrides.size) look.size = *icons.size;
        // Opacity applies even to an overridden colour: a colour with alpha 0.8 under opacity 0.5
        // ends at 0.4.
        opacity = icons.opacity.value_or(1);
        if (!overrides.shadows && icons.shadows) look.shadows = *icons.shadows;
    }
    if (overrides.shadows) look.shadows = *overrides.shadows;
    // The theme's icon opacity dims whatever colour the icon ends up with.
    look.color = toQColor(color.withAlpha(color.a * opacity));
    look.mirrored = glyph && glyph->matchTextDirection && context.rtl;
    look.glyph = std::move(glyph);
    return look;
}

}  // namespace zuna
