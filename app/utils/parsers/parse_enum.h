#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "enums.h"

namespace zuna {

class Control;
class Value;

// The position of the name that equals the value's text without regard to
// letter case; nothing for nil or no match.
std::optional<std::size_t> enumIndex(std::span<const std::string_view> names, const Value& value);
std::optional<std::size_t> enumIndex(std::span<const std::string_view> names,
                                     std::string_view text);
// The same for a control's property, read through component wrappers.
std::optional<std::size_t> enumIndex(std::span<const std::string_view> names,
                                     const Control& control, std::string_view name);

template <typename E>
std::optional<E> parseEnum(const Value& value) {
    auto i = enumIndex(EnumNames<E>::names, value);
    if (!i) return std::nullopt;
    return static_cast<E>(*i);
}

template <typename E>
E parseEnum(const Value& value, E defaultValue) {
    return parseEnum<E>(value).value_or(defaultValue);
}

// The wire name, as the client sends it back ("downstream", "srcOver").
template <typename E>
std::string_view enumName(E value) {
    return EnumNames<E>::names[static_cast<std::size_t>(value)];
}

template <typename E>
std::optional<E> getEnum(const Control& control, std::string_view name) {
    auto i = enumIndex(EnumNames<E>::names, control, name);
    if (!i) return std::nullopt;
    return static_cast<E>(*i);
}

template <typename E>
E getEnum(const Control& control, std::string_view name, E defaultValue) {
    return getEnum<E>(control, name).value_or(defaultValue);
}

}  // namespace zuna
