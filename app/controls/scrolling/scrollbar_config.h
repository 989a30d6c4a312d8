#pragma once

#include <optional>

#include "utils/parsers/enums.h"

namespace zuna {

class Value;

// How a scrollable shows its scrollbar. Each field the record leaves unset
// takes the value of the mode.
struct ScrollbarConfig {
    ScrollMode mode = ScrollMode::Auto;
    bool thumbVisibility = false;  // always shown, not only while scrolling
    bool trackVisibility = false;
    double thickness = 0;
    double radius = 0;
    bool interactive = true;  // the thumb can be dragged and the track clicked
    // Which edge; nothing is the axis's usual edge (right, or bottom).
    std::optional<ScrollbarOrientation> orientation;
    friend bool operator==(const ScrollbarConfig&, const ScrollbarConfig&) = default;
};

ScrollbarConfig scrollbarForMode(ScrollMode mode);

// A mode name or a record with "mode", "thumb_visibility",
// "track_visibility", "thickness", "radius", "interactive", "orientation".
// Nothing for nil or anything else: no scrolling of its own.
std::optional<ScrollbarConfig> parseScrollbarConfig(const Value& value);

}  // namespace zuna
