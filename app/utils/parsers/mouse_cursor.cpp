/*
 * Maps cursor names to MouseCursor through the EnumNames specialization that parseEnum and getEnum
 * use. The get functions read a control property and hand it to the matching parse function. The
 * widget-state variants pass parseMouseCursor to parseWidgetState along with a caller's fallback.
 */
#include "mouse_cursor.h"

#include "parse_enum.h"
#include "record.h"

namespace zuna {

template <>
struct EnumNames<MouseCursor> {
    // Names are listed in the same order as the enumerators, so a new cursor must be inserted at
    // its enumerator's position.
    static constexpr std::string_view names[] = {
        "alias",
        "allScroll",
        "basic",
        "cell",
        "click",
        "contextMenu",
        "copy",
        "disappearing",
        "forbidden",
        "grab",
        "grabbing",
        "help",
        "move",
        "noDrop",
        "none",
        "precise",
        "progress",
        "resizeColumn",
        "resizeDown",
        "resizeDownLeft",
        "resizeDownRight",
        "resizeLeft",
        "resizeLeftRight",
        "resizeRight",
        "resizeRow",
        "resizeUp",
        "resizeUpDown",
        "resizeUpLeft",
        "resizeUpLeftDownRight",
        "resizeUpRight",
        "resizeUpRightDownLeft",
        "text",
        "verticalText",
        "wait",
        "zoomIn",
        "zoomOut",
    };
    // Checks only the count, ZoomOut plus one; two swapped names would still compile.
    static_assert(std::size(names) == static_cast<std::size_t>(MouseCursor::ZoomOut) + 1);
};

std::optional<MouseCursor> parseMouseCursor(const Value& value) {
    return parseEnum<MouseCursor>(value);
}

std::optional<MouseCursor> getMouseCursor(const Control& control, std::string_view name) {
    return getEnum<MouseCursor>(control, name);
}

std::optional<WidgetStateValue<MouseCursor>> parseWidgetStateMouseCursor(
    const Value& value, std::optional<MouseCursor> fallback) {
    return parseWidgetState<MouseCursor>(value, parseMouseCursor, fallback);
}

std::optional<WidgetStateValue<MouseCursor>> getWidgetStateMouseCursor(
    const Control& control, std::string_view name, std::optional<MouseCursor> fallback) {
    return parseWidgetStateMouseCursor(propertyValue(control, name), fallback);
}

}  // namespace zuna
