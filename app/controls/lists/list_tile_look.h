#pragma once

#include <optional>

#include "controls/lists/lists_props.h"
#include "utils/parsers/borders.h"
#include "utils/parsers/color.h"
#include "utils/parsers/geometry.h"
#include "utils/parsers/text_style.h"

namespace zuna {

namespace theme {
struct Theme;
}

enum class TileDesign { Material, Cupertino };

// How a list tile is drawn and measured, from its design, the theme's
// list-tile theme and its own properties.
struct ListTileLook {
    Color background;  // of the tile in its selected state or not
    Color hover, focus, splash;
    OutlinedBorder shape;
    TextStyle title, subtitle, leadingAndTrailing;
    Color icon;  // of icon numbers in the leading and trailing places
    EdgeInsets padding;  // resolved for the reading direction
    double gap = 16;  // between the leading and trailing places and the titles
    double minLeadingWidth = 24;
    double minVerticalPadding = 8;
    double minHeight = 56;  // for the number of lines the tile has
    bool leadingAtTop = false;  // leading and trailing at the top rather than centred
    bool trailingAtBottom = false;
};

// The tile's look; `lines` is 1, 2 or 3 (title, subtitle, three-line).
ListTileLook listTileLook(TileDesign design, const ListTileProps& props, const theme::Theme& theme, bool disabled,
                          int lines, bool rtl);

}  // namespace zuna
