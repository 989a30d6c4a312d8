#pragma once

#include <optional>

#include "controls/paint/material_surface.h"
#include "models/value.h"
#include "utils/parsers/color.h"
#include "utils/parsers/geometry.h"
#include "utils/parsers/text_style.h"
#include "utils/theme/component_themes.h"

namespace zuna {

struct BuildContext;

// How a pop-up menu looks: its surface and the rows on it.
struct MenuLook {
    SurfaceLook surface;
    EdgeInsets padding{0, 8, 0, 8};
    double minWidth = 112;
    std::optional<double> width;  // a fixed width
    std::optional<double> maxWidth;
    std::optional<double> maxHeight;
    double rowHeight = 48;
    double rowPadding = 12;  // before and after a row's content
    TextStyle label;         // the rows' text, in its colour
    Color disabled;          // a disabled row's text and icons
    Color icon;              // the rows' icons
    Color highlight;         // the hovered or keyboard-highlighted row
    Color selected;          // the row of the current value
    Color divider;           // the line of a divider row
};

// The Material 3 menu of the theme, under the menu style record given (or
// the theme's drop-down menu style): rounded 4, lifted 3, on the surface
// container colour, 48-px rows in the large label style.
MenuLook materialMenuLook(const BuildContext& context, const std::optional<theme::MenuStyle>& style);

// The menu style record's settings over a look.
void applyMenuStyle(MenuLook& look, const theme::MenuStyle& style);
// A menu style record as the program sent it; nothing when it is none or does not parse.
std::optional<theme::MenuStyle> menuStyleOf(const Value& record, const BuildContext& context);

// The Material 3 menu bar: a strip on the surface container colour, lifted
// 3, with 4 px of room at either end, under the style record given.
MenuLook menuBarLook(const BuildContext& context, const std::optional<theme::MenuStyle>& style);

// The Material 3 pop-up menu of a menu button or a context menu, under the
// theme's pop-up menu theme: 112 to 280 wide, on the surface container colour.
MenuLook popupMenuLook(const BuildContext& context);

// The classic (Material 2) drop-down menu: on the surface colour, lifted 8,
// rows in the body style with 16 px on either side.
MenuLook classicMenuLook(const BuildContext& context);

}  // namespace zuna
