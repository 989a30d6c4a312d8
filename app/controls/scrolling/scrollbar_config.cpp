/*
 * Turns the "scroll" prop into a scrollbar configuration: a mode name picks that mode's defaults,
 * and a record starts from its mode's defaults and overrides each field it sets.
 */
#include "scrollbar_config.h"

#include "models/value.h"
#include "utils/parsers/numbers.h"
#include "utils/parsers/parse_enum.h"

namespace zuna {
namespace {
constexpr double kThickness = 8;
}

ScrollbarConfig scrollbarForMode(ScrollMode mode) {
    ScrollbarConfig c;
    c.mode = mode;
    switch (mode) {
        case ScrollMode::Auto:
            break;
        case ScrollMode::Adaptive:
        // Here Adaptive and Always both keep the thumb shown.
        case ScrollMode::Always:
            c.thumbVisibility = true;
            break;
        // Hidden keeps thickness 0 and no interaction, so the bar never shows its thumb.
        case ScrollMode::Hidden:
            c.interactive = false;
            return c;
    }
    c.thickness = kThickness;
    c.radius = kThickness / 2;
    return c;
}

std::optional<ScrollbarConfig> parseScrollbarConfig(const Value& value) {
    if (!value.isMap()) {
        const auto mode = parseEnum<ScrollMode>(value);
        if (!mode) return std::nullopt;
        return scrollbarForMode(*mode);
    }
    const Map& record = value.map();
    ScrollbarConfig c =
        scrollbarForMode(parseEnum<ScrollMode>(record.get("mode"), ScrollMode::Auto));
    c.thumbVisibility = parseBool(record.get("thumb_visibility"), c.thumbVisibility);
    c.trackVisibility = parseBool(record.get("track_visibility"), c.trackVisibility);
    c.thickness = parseDouble(record.get("thickness"), c.thickness);
    // A record's thickness does not rescale the radius: thickness 12 alone keeps radius 4.
    c.radius = parseDouble(record.get("radius"), c.radius);
    c.interactive = parseBool(record.get("interactive"), c.interactive);
    // Orientation takes no default, so an unset or unrecognised value leaves the axis's usual
    // edge.
    c.orientation = parseEnum<ScrollbarOrientation>(record.get("orientation"));
    return c;
}

}  // namespace zuna
