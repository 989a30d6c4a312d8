/*
 * Resolves how a list tile is drawn and measured. Each value comes from the tile's own property
 * when set, else from the list-tile theme's, else from a default that depends on the Material or
 * Cupertino design. Text styles start from a theme text slot sized for the design and density and
 * coloured by the disabled and selected states, then get the theme's style and the tile's own
 * style merged over them. Lengths go through lengthOr, so unusable numbers fall back. The minimum
 * height is picked by line count, then shifted by density and raised to any given minimum.
 */
#include "list_tile_look.h"

#include "utils/parsers/numbers.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {
namespace {

// Compact and comfortable tiles give up 4 px of height per step.
double densityShift(const std::optional<VisualDensity>& density) {
    // An unset density or any other value leaves the height unchanged.
    if (density == VisualDensity::Compact) return -8;
    if (density == VisualDensity::Comfortable) return -4;
    return 0;
}

TextStyle styleOver(TextStyle base, const std::optional<TextStyle>& themed, const std::optional<TextStyle>& own) {
    // The theme's style is merged first and the tile's own style last, so the tile's own style is
    // applied after the theme's.
    if (themed) base = base.mergedWith(*themed);
    if (own) base = base.mergedWith(*own);
    return base;
}

}  // namespace

ListTileLook listTileLook(TileDesign design, const ListTileProps& p, const theme::Theme& t, bool disabled,
                          int lines, bool rtl) {
    const theme::ListTileTheme& themed = t.components->listTile;
    const bool cupertino = design == TileDesign::Cupertino;
    // The tile's own flag wins over the theme's; if neither is set, the tile is not dense.
    const bool dense = p.dense.value_or(themed.dense.value_or(false));
    const Color onSurface = t.scheme(ColorRole::OnSurface);
    const Color variant = t.scheme(ColorRole::OnSurfaceVariant);
    const Color selectedColor = p.selectedColor.value_or(cupertino ? t.cupertino.primaryColor : t.scheme(ColorRole::Primary));
    const Color disabledColor = onSurface.withAlpha(0.38);

    ListTileLook look;
    // selectedTileColor is used only when the tile is selected and the colour is given; otherwise
    // bgcolor, else Color::fromArgb(0).
    look.background = p.selected && p.selectedTileColor ? *p.selectedTileColor
                                                        : p.bgcolor.value_or(Color::fromArgb(0));
    look.hover = p.hoverColor.value_or(onSurface.withAlpha(0.08));
    look.focus = p.focusColor.value_or(onSurface.withAlpha(0.1));
    // iOS rows grey out while pressed rather than ripple.
    look.splash = p.splashColor.value_or(cupertino ? variant.withAlpha(0.16) : onSurface.withAlpha(0.1));
    look.shape = p.shape.value_or(themed.shape.value_or(OutlinedBorder{}));

    const auto textColor = [&](Color normal) {
        // Disabled wins over selected, and selected wins over the program's textColor, so a
        // disabled selected tile still uses the 0.38 on-surface colour.
        if (disabled) return disabledColor;
        if (p.selected) return selectedColor;
        return p.textColor.value_or(normal);
    };
    // The drawer style only changes the Material title slot; Cupertino always uses BodyLarge.
    const bool drawer = p.style.value_or(themed.style.value_or(ListTileStyle::List)) == ListTileStyle::Drawer;
    TextStyle title = t.textStyle(cupertino ? TextThemeSlot::BodyLarge
                                  : drawer  ? TextThemeSlot::LabelLarge
                                            : TextThemeSlot::BodyLarge);
    if (cupertino) title.fontSize = 17;
    // Dense is applied after the Cupertino size, so a dense Cupertino title is 13, not 17.
    if (dense) title.fontSize = 13;
    title.color = textColor(onSurface);
    look.title = styleOver(title, themed.titleTextStyle, p.titleTextStyle);
    TextStyle subtitle = t.textStyle(TextThemeSlot::BodyMedium);
    if (cupertino) subtitle.fontSize = 12;
    if (dense) subtitle.fontSize = 12;
    subtitle.color = textColor(variant);
    look.subtitle = styleOver(subtitle, themed.subtitleTextStyle, p.subtitleTextStyle);
    TextStyle side = t.textStyle(TextThemeSlot::LabelSmall);
    side.color = textColor(variant);
    look.leadingAndTrailing = styleOver(side, themed.leadingAndTrailingTextStyle, p.leadingAndTrailingTextStyle);
    // The same precedence as the text: disabled, then selected, then iconColor, else the surface
    // variant.
    look.icon = disabled ? disabledColor : p.selected ? selectedColor : p.iconColor.value_or(variant);

    // Material's default is 16 at the start and 24 at the end; in a right-to-left layout the swap
    // below makes it {24, 0, 16, 0}.
    const EdgeInsets defaultPadding = cupertino ? EdgeInsets{20, 0, 14, 0} : EdgeInsets{16, 0, 24, 0};
    EdgeInsets padding = p.contentPadding.value_or(themed.contentPadding.value_or(defaultPadding));
    // The default's start and end follow the reading direction; a given padding is as written.
    if (rtl && !p.contentPadding && !themed.contentPadding) std::swap(padding.left, padding.right);
    look.padding = EdgeInsets{lengthOr(padding.left, 0), lengthOr(padding.top, 0), lengthOr(padding.right, 0),
                              lengthOr(padding.bottom, 0)};
    // The program's own value, else the theme's; unusable numbers give the default.
    look.gap = lengthOr(p.horizontalSpacing, themed.horizontalSpacing, cupertino ? 12 : 16);
    look.minLeadingWidth = lengthOr(p.minLeadingWidth, themed.minLeadingWidth, cupertino ? 28 : 24);
    look.minVerticalPadding = lengthOr(p.minVerticalPadding, themed.minVerticalPadding, cupertino ? 6 : 8);

    // Material 3 rows are 56, 72 and 88 tall by lines, dense ones 8 less;
    // iOS rows 44, or 58 with a subtitle.
    double height = cupertino ? (lines > 1 ? 58 : 44) : (lines == 3 ? 88 : lines == 2 ? 72 : 56) - (dense ? 8 : 0);
    // The tile's density, else the theme's. For example, a dense two-line Material tile is 72 − 8
    // = 64, and compact density makes it 56; dense never lowers a Cupertino row, because the
    // subtraction is in the Material branch only.
    height += densityShift(p.visualDensity ? p.visualDensity : themed.visualDensity);
    // A given minimum can only raise the height: minHeight 40 against 56 keeps 56.
    look.minHeight = std::max(height, lengthOr(p.minHeight, themed.minHeight, 0));

    // With nothing set, ThreeLine alignment applies.
    const ListTileTitleAlignment align =
        p.titleAlignment.value_or(themed.titleAlignment.value_or(ListTileTitleAlignment::ThreeLine));
    // Top always lifts the leading and trailing parts; ThreeLine and TitleHeight lift them only
    // when the tile has three lines.
    look.leadingAtTop = align == ListTileTitleAlignment::Top ||
                        ((align == ListTileTitleAlignment::ThreeLine || align == ListTileTitleAlignment::TitleHeight) &&
                         lines == 3);
    look.trailingAtBottom = align == ListTileTitleAlignment::Bottom;
    return look;
}

}  // namespace zuna
