#pragma once

#include <string>
#include <utility>
#include <vector>

namespace zuna {

// A breakpoint name and the least width from which it applies.
using Breakpoints = std::vector<std::pair<std::string, double>>;

}  // namespace zuna
