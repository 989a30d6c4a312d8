/*
 * Turns a data table's properties and the theme into a DataTableLook, and picks a row's background
 * colour for its states. Each measure comes from the table, else the theme's data-table theme,
 * else a fixed default. Text styles start from a theme text slot coloured on-surface, then merge
 * the theme's style and then the table's own, so the table's settings win. Most colours come from
 * the theme scheme. rowColorFor() uses the look together with a row's own colour to choose a fill
 * and lays a hover or press tint over it.
 */
#include "data_table_look.h"

#include "controls/core/state_resolve.h"
#include "utils/parsers/colors.h"
#include "utils/parsers/borders.h"
#include "utils/parsers/gradients.h"
#include "utils/parsers/numbers.h"
#include "utils/theme/component_themes.h"
#include "utils/theme/theme.h"

namespace zuna {

DataTableLook dataTableLook(const DataTableProps& p, const theme::Theme& t) {
    const theme::DataTableTheme& themed = t.components->dataTable;
    DataTableLook look;
    // The program's own value, else the theme's; unusable numbers give the default.
    look.headingHeight = lengthOr(p.headingRowHeight, themed.headingRowHeight, 56);
    look.rowMinHeight = lengthOr(p.dataRowMinHeight, themed.dataRowMinHeight, 48);
    // The maximum never falls below the minimum: min 48, max 40 gives 48; no maximum at all gives
    // the minimum.
    look.rowMaxHeight = std::max(look.rowMinHeight, lengthOr(p.dataRowMaxHeight, themed.dataRowMaxHeight, look.rowMinHeight));
    look.columnSpacing = lengthOr(p.columnSpacing, themed.columnSpacing, 56);
    look.margin = lengthOr(p.horizontalMargin, themed.horizontalMargin, 24);
    // The default comes from the margin already resolved above: a margin of 24 gives 12.
    look.checkboxMargin = lengthOr(p.checkboxHorizontalMargin, themed.checkboxHorizontalMargin, look.margin / 2);
    look.dividerThickness = lengthOr(p.dividerThickness, themed.dividerThickness, 1);
    const Color onSurface = t.scheme(ColorRole::OnSurface);
    TextStyle heading = t.textStyle(TextThemeSlot::TitleSmall);
    heading.color = onSurface;
    if (themed.headingTextStyle) heading = heading.mergedWith(*themed.headingTextStyle);
    // The table's own style is merged last, so its fields override the theme's.
    if (p.headingTextStyle) heading = heading.mergedWith(*p.headingTextStyle);
    look.heading = heading;
    TextStyle data = t.textStyle(TextThemeSlot::BodyMedium);
    data.color = onSurface;
    if (themed.dataTextStyle) data = data.mergedWith(*themed.dataTextStyle);
    if (p.dataTextStyle) data = data.mergedWith(*p.dataTextStyle);
    look.data = data;
    look.placeholder = data;
    // A placeholder keeps the data style at 60% opacity of its colour, or of on-surface when the
    // style has none.
    look.placeholder.color = data.color.value_or(onSurface).withAlpha(0.6);

    look.divider = t.scheme(ColorRole::OutlineVariant);
    look.icon = t.scheme(ColorRole::OnSurfaceVariant);
    look.hover = onSurface.withAlpha(0.08);
    look.pressed = onSurface.withAlpha(0.1);
    look.selectedRow = t.scheme(ColorRole::Primary).withAlpha(0.08);
    look.headingColor = parseWidgetStateColor(p.headingRowColor, &t);
    // The theme's heading colour is used only when the table's own value parses to nothing.
    if (!look.headingColor && themed.headingRowColor) look.headingColor = themed.headingRowColor;
    look.rowColor = parseWidgetStateColor(p.dataRowColor, &t);
    if (!look.rowColor && themed.dataRowColor) look.rowColor = themed.dataRowColor;

    // The theme's decoration, replaced field by field by the table's own.
    std::optional<BoxDecoration> decoration = themed.decoration;
    const std::optional<Border> border = parseBorder(p.border, &t);
    const std::optional<Gradient> gradient = parseGradient(p.gradient, &t);
    // The decoration is rebuilt only if the table sets one of these four. Otherwise the theme's
    // decoration stands as it is, possibly empty.
    if (p.bgcolor || border || p.borderRadius || gradient) {
        BoxDecoration own = decoration.value_or(BoxDecoration{});
        if (p.bgcolor) own.color = p.bgcolor;
        if (border) own.border = border;
        if (p.borderRadius) own.borderRadius = p.borderRadius;
        if (gradient) own.gradient = gradient;
        decoration = own;
    }
    look.decoration = decoration;

    look.checkFill = t.scheme(ColorRole::Primary);
    look.checkMark = t.scheme(ColorRole::OnPrimary);
    look.checkOutline = t.scheme(ColorRole::OnSurfaceVariant);
    return look;
}

// Example: a selected, hovered row with no colours of its own gets selectedRow with the hover
// layer over it. Pressed takes precedence over hovered, so only one layer is ever added.
Color rowColorFor(const DataTableLook& look, const std::optional<WidgetStateValue<Color>>& own, WidgetStates states) {
    std::optional<Color> base = resolveFor(own, states);
    if (!base) base = resolveFor(look.rowColor, states);
    if (!base && states.contains(WidgetState::Selected)) base = look.selectedRow;
    Color color = base.value_or(Color::fromArgb(0));
    if (states.contains(WidgetState::Pressed)) return color.overlaid(look.pressed);
    if (states.contains(WidgetState::Hovered)) return color.overlaid(look.hover);
    return color;
}

}  // namespace zuna
