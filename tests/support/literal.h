#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "models/value.h"

namespace zuna::test {

// Builds a Value from a JSON-like literal, to keep test fixtures readable:
// null, true, false, integers, doubles (with a point or exponent), "texts",
// [lists] and {maps}; map keys may be texts or integers ({0: [1]}).
Value lit(std::string_view text);

}  // namespace zuna::test

namespace zuna {

// Readable failure output for values in tests (texts of huge values are cut).
inline void PrintTo(const Value& value, std::ostream* os) {
    std::string text = value.toString();
    if (text.size() > 200) text = text.substr(0, 200) + "...";
    *os << text;
}

}  // namespace zuna
