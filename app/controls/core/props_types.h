#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "models/control.h"
#include "models/value.h"
#include "utils/parsers/borders.h"
#include "utils/parsers/color.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"
#include "utils/parsers/shadows.h"
#include "utils/parsers/text_style.h"

namespace zuna::theme {
struct RecordContext;
}

namespace zuna {

struct BuildContext;

// What property values are read against: the theme's colour names.
theme::RecordContext propsContext(const BuildContext& context);

// The keys a generated props struct's visit() passes: a property read from
// the control, or an event whose handler's presence is recorded.
struct PropName {
    std::string_view name;
};
struct EventName {
    std::string_view name;
};

}  // namespace zuna
