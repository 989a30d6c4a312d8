/*
 * Converts between a text selection record and TextSelection. Parsing clamps both offsets into the
 * text's length and defaults the affinity and the direction. The map form writes the same four
 * keys back, with the affinity given by its wire name.
 */
#include "text_selection.h"

#include <algorithm>

#include "models/value.h"
#include "numbers.h"
#include "parse_enum.h"
#include "record.h"

namespace zuna {

std::optional<TextSelection> parseTextSelection(const Value& value, int64_t textLength) {
    if (!value.isMap()) return std::nullopt;
    auto offset = [&](std::string_view key) {
        // The upper bound is kept at 0 or more so that clamp's range stays valid when the length
        // is negative. With textLength 5, an offset of 9 reads as 5 and -2 reads as 0.
        return std::clamp<int64_t>(parseInt(field(value, key), 0), 0,
                                   std::max<int64_t>(textLength, 0));
    };
    return TextSelection{offset("base_offset"), offset("extent_offset"),
                         parseEnum(field(value, "affinity"), TextAffinity::Downstream),
                         parseBool(field(value, "directional"), false)};
}

std::optional<TextSelection> getTextSelection(const Control& control, std::string_view name,
                                              int64_t textLength) {
    return parseTextSelection(propertyValue(control, name), textLength);
}

Map textSelectionToMap(const TextSelection& selection) {
    return Map{{"base_offset", selection.baseOffset},
               {"extent_offset", selection.extentOffset},
               {"affinity", enumName(selection.affinity)},
               {"directional", selection.directional}};
}

}  // namespace zuna
