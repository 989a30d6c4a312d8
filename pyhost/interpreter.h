#pragma once

#include <optional>
#include <string>

namespace pyhost {

// True once this process has started initialising its one CPython
// interpreter (runProgram counts from the moment it is called). An interpreter is never finalised:
// it outlives every client that talks to it.
bool isInitialized();

// Initialises the interpreter on the calling thread, once per process, and
// releases the GIL before returning, so no thread keeps it by accident.
// Returns the error text when initialisation failed (later calls repeat it).
std::optional<std::string> initialize();

}  // namespace pyhost
