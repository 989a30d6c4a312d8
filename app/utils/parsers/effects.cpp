/*
 * Reads blurs and colour filters from property values. Each get form fetches a control's property
 * and passes it to the matching parse form.
 */
#include "effects.h"

#include "colors.h"
#include "models/value.h"
#include "numbers.h"
#include "parse_enum.h"
#include "record.h"

namespace zuna {

std::optional<Blur> parseBlur(const Value& value) {
    if (value.isNil()) return std::nullopt;
    // One number sets both sigmas.
    if (value.isNumber()) return Blur{value.asNumber(), value.asNumber()};
    if (value.isList()) {
        const List& list = value.list();
        // An empty list gives 0 for both axes, and a one-element list [3] gives 3 for both.
        // Elements that are not numbers count as 0.
        const double x = list.empty() ? 0 : parseDouble(list[0], 0);
        return Blur{x, list.size() > 1 ? parseDouble(list[1], 0) : x};
    }
    if (value.isMap()) {
        return Blur{parseDouble(field(value, "sigma_x"), 0),
                    parseDouble(field(value, "sigma_y"), 0),
                    parseEnum<TileMode>(field(value, "tile_mode"))};
    }
    // Text or any other kind gives a zero blur, which differs from nothing.
    return Blur{};
}

std::optional<Blur> getBlur(const Control& control, std::string_view name) {
    return parseBlur(propertyValue(control, name));
}

std::optional<ColorFilter> parseColorFilter(const Value& value, const ThemeLookup* theme) {
    auto color = parseColor(field(value, "color"), theme);
    auto blendMode = parseEnum<BlendMode>(field(value, "blend_mode"));
    // Both parts are required; if either is missing there is no filter.
    if (!color || !blendMode) return std::nullopt;
    return ColorFilter{*color, *blendMode};
}

std::optional<ColorFilter> getColorFilter(const Control& control, std::string_view name,
                                          const ThemeLookup* theme) {
    return parseColorFilter(propertyValue(control, name), theme);
}

}  // namespace zuna
