/*
 * Maps a control to the type it is built as. On iOS or macOS inside an adaptive subtree, a type
 * listed in the table becomes its iOS-style counterpart; any other control, and every control
 * elsewhere, keeps its own type.
 */
#include "adaptive_types.h"

#include <array>
#include <utility>

#include "build_context.h"
#include "models/control.h"

namespace zuna {
namespace {

// Each entry pairs a type with its counterpart, and several types can share one counterpart. A
// type that is not listed is never swapped. Lookup is a linear scan of the nineteen entries.
constexpr std::array<std::pair<std::string_view, std::string_view>, 19> kCounterparts{{
    {"Button", "CupertinoButton"},
    {"AdaptiveButton", "CupertinoButton"},
    {"OutlinedButton", "CupertinoButton"},
    {"TextButton", "CupertinoButton"},
    {"FilledButton", "CupertinoFilledButton"},
    {"FilledTonalButton", "CupertinoTintedButton"},
    {"Checkbox", "CupertinoCheckbox"},
    {"AdaptiveCheckbox", "CupertinoCheckbox"},
    {"Radio", "CupertinoRadio"},
    {"AdaptiveRadio", "CupertinoRadio"},
    {"Switch", "CupertinoSwitch"},
    {"AdaptiveSwitch", "CupertinoSwitch"},
    {"Slider", "CupertinoSlider"},
    {"AdaptiveSlider", "CupertinoSlider"},
    {"TextField", "CupertinoTextField"},
    {"AdaptiveTextField", "CupertinoTextField"},
    {"AlertDialog", "CupertinoAlertDialog"},
    {"AdaptiveAlertDialog", "CupertinoAlertDialog"},
    {"NavigationBar", "CupertinoNavigationBar"},
}};

}  // namespace

std::string_view builtType(const Control& control, const BuildContext& context) {
    const std::string_view type = control.type();
    // Both flags must hold. For example, an adaptive "Switch" on any other platform stays
    // "Switch", and the table is not read at all.
    if (!context.applePlatform || !context.adaptive) return type;
    for (const auto& [name, counterpart] : kCounterparts)
        if (name == type) return counterpart;
    return type;
}

}  // namespace zuna
