#pragma once

#include <optional>
#include <vector>

#include "icon_item.h"
#include "utils/parsers/color.h"

namespace zuna {

struct BuildContext;
class Value;

// The glyph of an icon number, asked of the context's extensions in order;
// nothing for a value that is no icon number or that no extension knows.
std::optional<IconGlyph> iconGlyph(const BuildContext& context, const Value& icon);

// What an icon's own properties say; anything left unset comes from the
// theme's icon theme.
struct IconOverrides {
    std::optional<Color> color;
    std::optional<double> size;
    std::optional<std::vector<BoxShadow>> shadows;
};

IconItem::Look iconLook(const BuildContext& context, std::optional<IconGlyph> glyph,
                        const IconOverrides& overrides = {});

}  // namespace zuna
