#pragma once

#include <string>
#include <string_view>

namespace zuna {

// A route is URI text of a path, a query and a fragment only: scheme, host
// and port are dropped. An empty path becomes "/", so a route with only a
// query or a fragment ("?tab=2", "#top") lands on the root. Text that does
// not parse as a URI is "/". The result is percent-encoded as URI text.
std::string normalizeRoute(std::string_view text);

}  // namespace zuna
