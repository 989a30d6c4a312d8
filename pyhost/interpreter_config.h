#pragma once

#include <Python.h>

#include <optional>
#include <string>

namespace pyhost::detail {

// Points a configuration at Debian's standard library and dist-packages and
// makes the host executable the interpreter's sys.executable, so that
// multiprocessing children re-run the host.
std::optional<std::string> configureHome(PyConfig& config);

// Makes the built-in module `pyhost` importable; before initialisation only.
void addBuiltinModule();

// Makes isInitialized() true at once, for an initialisation that is about
// to start on another thread.
void markStarting();

// The text of a failed status.
std::string statusText(const PyStatus& status);

}  // namespace pyhost::detail
