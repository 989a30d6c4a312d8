/*
 * Maps a name, a Value or a control property onto the position of the matching entry in a name
 * list. Letter case is ignored. The Value and control forms reduce to the text form, which scans
 * the names in order.
 */
#include "parse_enum.h"

#include "models/value.h"
#include "record.h"

namespace zuna {

std::optional<std::size_t> enumIndex(std::span<const std::string_view> names,
                                     std::string_view text) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first match wins, so a name listed twice always resolves to its lower index.
        if (equalsIgnoreCase(names[i], text)) return i;
    }
    return std::nullopt;
}

std::optional<std::size_t> enumIndex(std::span<const std::string_view> names, const Value& value) {
    if (value.isNil()) return std::nullopt;
    if (value.isText()) return enumIndex(names, value.text());
    // Any other kind, such as a number, is compared through its textOf form.
    return enumIndex(names, std::string_view(textOf(value)));
}

std::optional<std::size_t> enumIndex(std::span<const std::string_view> names,
                                     const Control& control, std::string_view name) {
    return enumIndex(names, propertyValue(control, name));
}

}  // namespace zuna
