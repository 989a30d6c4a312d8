/*
 * Reads a link from a program value: plain text becomes a URL with no target, and a record must
 * carry a text "url".
 */
#include "links.h"

#include "models/value.h"
#include "record.h"

namespace zuna {

std::optional<Url> parseUrl(const Value& value) {
    if (value.isText()) return Url{std::string(value.text()), std::nullopt};
    const Value& url = field(value, "url");
    if (!url.isText()) return std::nullopt;
    const Value& target = field(value, "target");
    // A non-nil target of any kind is turned into text, so a numeric target becomes its digits.
    return Url{std::string(url.text()),
               target.isNil() ? std::nullopt : std::optional<std::string>(textOf(target))};
}

std::optional<Url> getUrl(const Control& control, std::string_view name) {
    return parseUrl(propertyValue(control, name));
}

}  // namespace zuna
