#pragma once

#include <memory>

#include "component_themes.h"
#include "record_context.h"

namespace zuna::theme {

// The component themes of a theme record over the base theme's: each
// component key the record gives overrides the base's component theme key
// by key; unknown component keys and unknown keys inside them are ignored,
// and so are values that do not parse.
// Returns base itself when the record names no component.
std::shared_ptr<const ComponentThemes> parseComponentThemes(
    const Map& record, const RecordContext& context,
    const std::shared_ptr<const ComponentThemes>& base);

// A control's tooltip record: the keys it shares with the tooltip theme
// over the given one.
TooltipTheme parseTooltipRecord(const Value& record, const RecordContext& context, TooltipTheme base);

// A menu style record (drop-downs and menus).
std::optional<MenuStyle> parseMenuStyle(const Value& record, const RecordContext& context);

}  // namespace zuna::theme
