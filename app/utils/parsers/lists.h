#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "models/value.h"
#include "record.h"

namespace zuna {

// A list mapped element by element with parseOne (const Value& -> T);
// nothing for any value that is not a list.
template <typename ParseOne>
auto parseList(const Value& value, ParseOne&& parseOne)
    -> std::optional<std::vector<std::invoke_result_t<ParseOne&, const Value&>>> {
    if (!value.isList()) return std::nullopt;
    std::vector<std::invoke_result_t<ParseOne&, const Value&>> out;
    out.reserve(value.list().size());
    for (const Value& element : value.list())
        out.push_back(parseOne(element));
    return out;
}

template <typename ParseOne>
auto getList(const Control& control, std::string_view name, ParseOne&& parseOne) {
    return parseList(propertyValue(control, name), parseOne);
}

}  // namespace zuna
