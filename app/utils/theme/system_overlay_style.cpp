/*
 * Reads a system overlay record into a SystemOverlayStyle. Colour names resolve against
 * colorsFrom, and brightness fields fall back to defaults taken from the theme's brightness.
 */
#include "system_overlay_style.h"

#include "utils/parsers/colors.h"
#include "utils/parsers/numbers.h"
#include "utils/parsers/parse_enum.h"
#include "utils/parsers/record.h"

namespace zuna::theme {

SystemOverlayStyle parseSystemOverlayStyle(const Value& record, const ThemeLookup* colorsFrom,
                                           Brightness themeBrightness) {
    // A dark theme gives light icons by default; any other brightness gives dark ones.
    const Brightness opposite =
        themeBrightness == Brightness::Dark ? Brightness::Light : Brightness::Dark;
    // This initialiser is positional, so its order must match the members of SystemOverlayStyle or
    // values land in the wrong bar fields.
    return {
        parseColor(field(record, "status_bar_color"), colorsFrom),
        parseColor(field(record, "system_navigation_bar_color"), colorsFrom),
        parseColor(field(record, "system_navigation_bar_divider_color"), colorsFrom),
        parseBool(field(record, "enforce_system_status_bar_contrast")),
        parseBool(field(record, "enforce_system_navigation_bar_contrast")),
        parseEnum(field(record, "system_navigation_bar_icon_brightness"), opposite),
        parseEnum(field(record, "status_bar_icon_brightness"), opposite),
        parseEnum(field(record, "status_bar_brightness"), themeBrightness),
    };
}

}  // namespace zuna::theme
