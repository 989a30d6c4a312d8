/*
 * Turns a control's "key" property into a ControlKey. A map must carry a "_type" of "value" or
 * "scroll", any other value is itself a value key, and identityKey turns a parse failure into no
 * key.
 */
#include "control.h"
#include "utils/error.h"

namespace zuna {

std::optional<ControlKey> parseKey(const Value& value) {
    if (value.isNil()) return std::nullopt;
    if (value.isMap()) {
        const Map& map = value.map();
        const Value& type = map.get("_type");
        if (type.isText() && type.text() == "value") {
            return ControlKey{ControlKey::Kind::Value, map.get("value")};
        }
        if (type.isText() && type.text() == "scroll") {
            return ControlKey{ControlKey::Kind::Scroll, map.get("value")};
        }
        // Any map without a recognised "_type", including one with none at all, is an error rather
        // than a value key.
        throw ZunaError("Unknown key type: " + type.toString());
    }
    return ControlKey{ControlKey::Kind::Value, value};
}

std::optional<ControlKey> getKey(const Control& control) {
    return parseKey(control.property("key"));
}

std::optional<ControlKey> identityKey(const Control& control) noexcept {
    try {
        return getKey(control);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace zuna
