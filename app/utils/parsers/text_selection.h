#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "enums.h"

namespace zuna {

class Control;
class Map;
class Value;

struct TextSelection {
    int64_t baseOffset = 0;
    int64_t extentOffset = 0;
    TextAffinity affinity = TextAffinity::Downstream;
    bool directional = false;
    friend bool operator==(const TextSelection&, const TextSelection&) = default;
};

// A record with "base_offset", "extent_offset" (0, each clamped into
// 0..textLength), "affinity" (downstream) and "directional" (false).
// Nothing for nil and other kinds.
std::optional<TextSelection> parseTextSelection(const Value& value, int64_t textLength);
std::optional<TextSelection> getTextSelection(const Control& control, std::string_view name,
                                              int64_t textLength);

// The selection as the client reports it: the same four keys.
Map textSelectionToMap(const TextSelection& selection);

}  // namespace zuna
