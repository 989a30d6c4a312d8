/*
 * Turns shadow records into BoxShadow values; absent or unparseable fields take BoxShadow's
 * defaults. The list form drops elements that are not records, and a lone record becomes a
 * one-element list.
 */
#include "shadows.h"

#include "colors.h"
#include "geometry_parsers.h"
#include "models/value.h"
#include "numbers.h"
#include "parse_enum.h"
#include "record.h"

namespace zuna {

std::optional<BoxShadow> parseBoxShadow(const Value& value, const ThemeLookup* theme) {
    if (!value.isMap()) return std::nullopt;
    // A default-built shadow supplies the fallback colour and blur style, so these track the
    // struct's initialisers instead of repeating them.
    const BoxShadow defaults;
    return BoxShadow{
        parseColor(field(value, "color"), theme, defaults.color),
        parseOffset(field(value, "offset"), Offset{}),
        parseDouble(field(value, "blur_radius"), 0),
        parseDouble(field(value, "spread_radius"), 0),
        parseEnum(field(value, "blur_style"), defaults.blurStyle),
    };
}

std::optional<std::vector<BoxShadow>> parseBoxShadows(const Value& value,
                                                      const ThemeLookup* theme) {
    // parseBoxShadow returns a value for every map, so this dereference always has one.
    if (value.isMap()) return std::vector<BoxShadow>{*parseBoxShadow(value, theme)};
    if (!value.isList()) return std::nullopt;
    std::vector<BoxShadow> shadows;
    for (const Value& element : value.list()) {
        if (auto shadow = parseBoxShadow(element, theme)) shadows.push_back(*shadow);
    }
    // An empty list, or one holding no records, gives an empty vector rather than nothing.
    return shadows;
}

std::optional<std::vector<BoxShadow>> getBoxShadows(const Control& control, std::string_view name,
                                                    const ThemeLookup* theme) {
    return parseBoxShadows(propertyValue(control, name), theme);
}

}  // namespace zuna
