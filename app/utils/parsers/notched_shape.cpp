/*
 * Reads the notch shape from a record tagged by "_type". Circular reads only "inverted"; auto
 * reads host and guest outlines with the theme.
 */
#include "notched_shape.h"

#include "models/value.h"
#include "numbers.h"
#include "parse_enum.h"
#include "record.h"

namespace zuna {

std::optional<NotchedShape> parseNotchedShape(const Value& value, const ThemeLookup* theme) {
    constexpr std::string_view kKinds[] = {"circular", "auto"};
    // The index in kKinds is cast to Kind, so this list and the enum must keep the same order.
    auto kind = enumIndex(kKinds, field(value, "_type"));
    if (!kind) return std::nullopt;
    NotchedShape shape;
    shape.kind = static_cast<NotchedShape::Kind>(*kind);
    if (shape.kind == NotchedShape::Kind::Circular) {
        shape.inverted = parseBool(field(value, "inverted"), false);
    } else {
        // An unparsable or missing host keeps the continuous rectangle; a guest that cannot be
        // parsed stays unset.
        shape.host = parseOutlinedBorder(field(value, "host"), theme).value_or(shape.host);
        shape.guest = parseOutlinedBorder(field(value, "guest"), theme);
    }
    return shape;
}

std::optional<NotchedShape> getNotchedShape(const Control& control, std::string_view name,
                                            const ThemeLookup* theme) {
    return parseNotchedShape(propertyValue(control, name), theme);
}

}  // namespace zuna
