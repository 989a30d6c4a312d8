#pragma once

#include <string_view>

#include "models/value.h"

namespace zuna::test {

// Builds a Value from a JSON-like literal, to keep test fixtures readable:
// null, true, false, integers, doubles (with a point or exponent), "texts",
// [lists] and {maps}; map keys may be texts or integers ({0: [1]}).
Value lit(std::string_view text);

}  // namespace zuna::test
