/*
 * Builds MenuLook values from the theme. baseLook sets the row text and colours shared by all, and
 * each public maker lays its own surface, padding and widths over that. A menu style record is
 * applied last through applyMenuStyle, so its settings override the defaults; every setting is
 * read in the resting state.
 */
#include "menu_look.h"

#include <cmath>

#include "controls/core/build_context.h"
#include "controls/core/props_types.h"
#include "utils/theme/component_theme_parse.h"
#include "controls/text/text_look.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

// A menu's state is its resting one: hover and focus belong to its rows.
const WidgetStates kResting{};

// Resolves a per-state value for no state; an unset value stays unset.
template <typename T>
std::optional<T> resting(const std::optional<WidgetStateValue<T>>& value) {
    return value ? value->resolve(kResting) : std::nullopt;
}

// The text is the context's default style merged with the theme's slot, coloured on-surface; the
// disabled, hover and selected shades are that colour at 38%, 8% and 12% alpha.
MenuLook baseLook(const BuildContext& context, TextThemeSlot textSlot) {
    const theme::Theme& t = *context.theme;
    const Color onSurface = t.scheme(ColorRole::OnSurface);
    MenuLook look;
    look.label = defaultTextStyle(context).mergedWith(t.textStyle(textSlot));
    look.label.color = onSurface;
    look.disabled = onSurface.withAlpha(0.38);
    look.icon = t.scheme(ColorRole::OnSurfaceVariant);
    look.highlight = onSurface.withAlpha(0.08);
    look.selected = onSurface.withAlpha(0.12);
    look.divider = t.scheme(ColorRole::OutlineVariant);
    look.surface.shadowColor = t.scheme(ColorRole::Shadow);
    return look;
}

}  // namespace

MenuLook materialMenuLook(const BuildContext& context, const std::optional<theme::MenuStyle>& given) {
    const theme::Theme& t = *context.theme;
    MenuLook look = baseLook(context, TextThemeSlot::LabelLarge);
    look.surface.color = t.scheme(ColorRole::SurfaceContainer);
    look.surface.elevation = 3;
    look.surface.shape.radius = BorderRadius::all(Radius::circular(4));
    // A given record replaces the theme's drop-down menu style whole; the two are not merged.
    const std::optional<theme::MenuStyle>& style = given ? given : t.components->dropdown.menuStyle;
    if (style) applyMenuStyle(look, *style);
    return look;
}

void applyMenuStyle(MenuLook& look, const theme::MenuStyle& style) {
    if (auto c = resting(style.bgcolor)) look.surface.color = *c;
    if (auto c = resting(style.shadowColor)) look.surface.shadowColor = *c;
    // Negative elevations and least widths become zero.
    if (auto e = resting(style.elevation)) look.surface.elevation = std::max(0.0, *e);
    if (auto p = resting(style.padding)) look.padding = *p;
    if (auto s = resting(style.shape)) look.surface.shape = *s;
    // The side is set after the shape, so it overrides the shape's own side.
    if (auto s = resting(style.side)) look.surface.shape.side = *s;
    if (auto s = resting(style.minSize)) look.minWidth = std::max(0.0, s->width);
    if (auto s = resting(style.maxSize)) {
        look.maxWidth = s->width;
        look.maxHeight = s->height;
    }
    // Only finite fixed sizes count, and a fixed height sets maxHeight, which caps the height
    // without forcing it.
    if (auto s = resting(style.fixedSize)) {
        if (std::isfinite(s->width)) look.width = s->width;
        if (std::isfinite(s->height)) look.maxHeight = s->height;
    }
}

std::optional<theme::MenuStyle> menuStyleOf(const Value& record, const BuildContext& context) {
    // Anything but a map gives nothing without parsing.
    if (!record.isMap()) return std::nullopt;
    try {
        return theme::parseMenuStyle(record, propsContext(context));
    } catch (const std::exception&) {
        // A record that does not parse leaves the default look.
        return std::nullopt;
    }
}

MenuLook menuBarLook(const BuildContext& context, const std::optional<theme::MenuStyle>& style) {
    const theme::Theme& t = *context.theme;
    MenuLook look = baseLook(context, TextThemeSlot::LabelLarge);
    look.surface.color = t.scheme(ColorRole::SurfaceContainer);
    look.surface.elevation = 3;
    look.padding = EdgeInsets{4, 0, 4, 0};
    look.minWidth = 0;
    // Unlike materialMenuLook, no theme style stands in when none is given.
    if (style) applyMenuStyle(look, *style);
    return look;
}

MenuLook classicMenuLook(const BuildContext& context) {
    const theme::Theme& t = *context.theme;
    MenuLook look = baseLook(context, TextThemeSlot::TitleMedium);
    look.surface.color = t.scheme(ColorRole::Surface);
    look.surface.elevation = 8;
    look.surface.shape.radius = BorderRadius::all(Radius::circular(2));
    look.rowPadding = 16;
    look.minWidth = 0;
    return look;
}

MenuLook popupMenuLook(const BuildContext& context) {
    const theme::Theme& t = *context.theme;
    const theme::PopupMenuTheme& themed = t.components->popupMenu;
    MenuLook look = baseLook(context, TextThemeSlot::LabelLarge);
    // Each pop-up menu theme setting left unset falls back to the Material default beside it.
    look.surface.color = themed.color.value_or(t.scheme(ColorRole::SurfaceContainer));
    look.surface.shadowColor = themed.shadowColor.value_or(look.surface.shadowColor);
    look.surface.elevation = std::max(0.0, themed.elevation.value_or(3));
    look.surface.shape.radius = BorderRadius::all(Radius::circular(4));
    if (themed.shape) look.surface.shape = *themed.shape;
    if (themed.menuPadding) look.padding = *themed.menuPadding;
    // The themed label style merges over the base text instead of replacing it.
    if (auto label = resting(themed.labelTextStyle)) look.label = look.label.mergedWith(*label);
    if (themed.iconColor) look.icon = *themed.iconColor;
    // The width is capped at 280 whatever the theme sets.
    look.maxWidth = 280;
    return look;
}

}  // namespace zuna
