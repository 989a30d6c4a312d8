#pragma once

#include <memory>

#include "models/value.h"

namespace zuna {
class ThemeLookup;
}

namespace zuna::theme {

// A theme record value that can only be parsed where it is used: icons,
// whose glyph tables come from the extensions in force there. It is kept as
// given, with the theme that colour names in it resolve against, so that
// parsing it later gives what parsing it at once would have given.
struct DeferredValue {
    Value value;
    std::shared_ptr<const ThemeLookup> colorsFrom;

    bool isSet() const { return !value.isNil(); }
};

}  // namespace zuna::theme
