#pragma once

#include <optional>
#include <string>

namespace pyhost::detail {

// With the GIL held and an exception set: clears it and, unless it is a
// SystemExit (an intended exit, already handled by whoever raised it),
// writes its traceback to sys.stderr and returns the traceback text.
//
// Never PyErr_Print: it ends the whole process on a SystemExit.
std::optional<std::string> reportError();

}  // namespace pyhost::detail
