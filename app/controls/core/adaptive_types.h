#pragma once

#include <string_view>

namespace zuna {

class Control;
struct BuildContext;

// The type an adaptive control is built as: its iOS-style counterpart when
// it is adaptive (its own "adaptive", else the nearest ancestor's) on iOS
// or macOS, its own type otherwise and for every other type.
std::string_view builtType(const Control& control, const BuildContext& context);

}  // namespace zuna
