#pragma once

#include <optional>

#include "controls/tables/tables_props.h"
#include "utils/parsers/color.h"
#include "utils/parsers/decoration.h"
#include "utils/parsers/text_style.h"
#include "utils/parsers/widget_state.h"

namespace zuna {

namespace theme {
struct Theme;
}

// How a data table is measured and drawn, from the Material 3 defaults,
// the theme's data-table theme and the table's own properties.
struct DataTableLook {
    double headingHeight = 56;
    double rowMinHeight = 48;
    double rowMaxHeight = 48;
    double columnSpacing = 56;
    double margin = 24;          // before the first and after the last column
    double checkboxMargin = 12;  // either side of the check boxes
    double dividerThickness = 1;
    TextStyle heading, data, placeholder;
    Color divider;
    Color icon;            // the sort arrow and the edit pencil
    Color hover, pressed;  // layers over a row
    Color selectedRow;     // a selected row without a colour of its own
    std::optional<WidgetStateValue<Color>> headingColor, rowColor;
    std::optional<BoxDecoration> decoration;
    // The check boxes' colours.
    Color checkFill, checkMark, checkOutline;
};

DataTableLook dataTableLook(const DataTableProps& props, const theme::Theme& theme);

// The colour of a row in these states: its own, else the table's rows', else
// the selected tint while selected; a hovered or pressed row takes a layer over it.
Color rowColorFor(const DataTableLook& look, const std::optional<WidgetStateValue<Color>>& own, WidgetStates states);

}  // namespace zuna
