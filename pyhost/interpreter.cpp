#include "pyhost/interpreter.h"

#include <Python.h>

#include <atomic>
#include <mutex>

#include "pyhost/bridge_module.h"
#include "pyhost/host_executable.h"
#include "pyhost/interpreter_config.h"

namespace pyhost {
namespace detail {

std::string statusText(const PyStatus& status) {
    std::string text = status.err_msg ? status.err_msg : "unknown error";
    return status.func ? std::string(status.func) + ": " + text : text;
}

std::optional<std::string> configureHome(PyConfig& config) {
    PyStatus status = PyConfig_SetBytesString(&config, &config.home, PYHOST_PYTHON_HOME);
    if (PyStatus_Exception(status)) return statusText(status);
    const std::string host = hostExecutable().string();
    if (host.empty()) return std::nullopt;
    for (wchar_t** field : {&config.executable, &config.base_executable}) {
        status = PyConfig_SetBytesString(&config, field, host.c_str());
        if (PyStatus_Exception(status)) return statusText(status);
    }
    return std::nullopt;
}

void addBuiltinModule() {
    static std::once_flag once;
    std::call_once(once, [] { PyImport_AppendInittab("pyhost", &PyInit_pyhost); });
}

}  // namespace detail

namespace {

std::atomic<bool> started{false};
std::mutex initMutex;
bool attempted = false;                // guarded by initMutex
std::optional<std::string> initError;  // guarded by initMutex

std::optional<std::string> initializeNow() {
    detail::addBuiltinModule();
    PyConfig config;
    // Isolated: the host's environment (PYTHONPATH, PYTHONHOME of some other
    // interpreter) must not redirect the embedded one.
    PyConfig_InitIsolatedConfig(&config);
    // Signals belong to the host, not to the program it embeds.
    config.install_signal_handlers = 0;
    if (auto error = detail::configureHome(config)) {
        PyConfig_Clear(&config);
        return error;
    }
    const PyStatus status = Py_InitializeFromConfig(&config);
    PyConfig_Clear(&config);
    if (PyStatus_Exception(status)) return "Python could not start: " + detail::statusText(status);
    PyEval_SaveThread();
    return std::nullopt;
}

}  // namespace

void detail::markStarting() {
    started = true;
}

bool isInitialized() {
    return started.load();
}

std::optional<std::string> initialize() {
    std::lock_guard lock(initMutex);
    if (attempted) return initError;
    attempted = true;
    started = true;
    initError = initializeNow();
    // A failed start leaves no interpreter: a later launch may report it.
    if (initError) started = false;
    return initError;
}

}  // namespace pyhost

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PYHOST_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(PYHOST_ADDRESS_SANITIZER)
// The interpreter is never finalised (it outlives every client), and its
// objects live in arenas that LeakSanitizer does not scan: what it holds at
// exit is not a leak. Weak: an executable with a list of its own (the UI
// tests') takes its place and carries this line too.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
    return "leak:libpython3.11.so\n";
}
#endif
