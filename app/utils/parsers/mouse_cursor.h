#pragma once

#include <optional>
#include <string_view>

#include "widget_state.h"

namespace zuna {

class Control;
class Value;

// The system mouse cursors a property can name.
enum class MouseCursor {
    Alias,
    AllScroll,
    Basic,
    Cell,
    Click,
    ContextMenu,
    Copy,
    Disappearing,
    Forbidden,
    Grab,
    Grabbing,
    Help,
    Move,
    NoDrop,
    None,
    Precise,
    Progress,
    ResizeColumn,
    ResizeDown,
    ResizeDownLeft,
    ResizeDownRight,
    ResizeLeft,
    ResizeLeftRight,
    ResizeRight,
    ResizeRow,
    ResizeUp,
    ResizeUpDown,
    ResizeUpLeft,
    ResizeUpLeftDownRight,
    ResizeUpRight,
    ResizeUpRightDownLeft,
    Text,
    VerticalText,
    Wait,
    ZoomIn,
    ZoomOut,
};

// A cursor name in any letter case; nothing for anything else, which leaves
// the element's own cursor.
std::optional<MouseCursor> parseMouseCursor(const Value& value);
std::optional<MouseCursor> getMouseCursor(const Control& control, std::string_view name);

std::optional<WidgetStateValue<MouseCursor>> parseWidgetStateMouseCursor(
    const Value& value, std::optional<MouseCursor> fallback = std::nullopt);
std::optional<WidgetStateValue<MouseCursor>> getWidgetStateMouseCursor(
    const Control& control, std::string_view name,
    std::optional<MouseCursor> fallback = std::nullopt);

}  // namespace zuna
