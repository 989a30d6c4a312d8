#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "build_context.h"
#include "utils/parsers/decoration.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/mouse_cursor.h"
#include "utils/parsers/text_style.h"

namespace zuna {

// Everything a tooltip shows and how it behaves, from the "tooltip" value
// (a text or a record) over the theme's tooltip theme.
struct TooltipLook {
    std::string message;
    BoxDecoration box;
    TextStyle text;
    TextAlign textAlign = TextAlign::Start;
    EdgeInsets padding{}, margin{};
    BoxConstraints constraints{};
    double verticalOffset = 24;
    bool preferBelow = true;
    std::chrono::milliseconds wait{800};  // resting on the element before it shows
    std::chrono::milliseconds show{1500};  // shown after a long press or tap
    std::chrono::milliseconds exit{100};  // still shown after the pointer left
    TooltipTriggerMode trigger = TooltipTriggerMode::LongPress;
    bool tapToDismiss = true;
    std::optional<MouseCursor> cursor;
};

TooltipLook resolveTooltipLook(const Value& tooltip, const BuildContext& context);

}  // namespace zuna
