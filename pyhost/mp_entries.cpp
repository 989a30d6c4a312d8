/*
 * Recognises and runs the command lines that multiprocessing gives a child process when
 * sys.executable is the host. Detection only scans argv and needs no Python; pyhost_main then
 * starts a normally configured interpreter that parses that command line itself and runs it to the
 * end.
 */
#include "pyhost/mp_entries.h"

#include <Python.h>

#include <cstdio>
#include <string_view>

#include "pyhost/interpreter_config.h"

namespace {

constexpr std::string_view forkMarker = "--multiprocessing-fork";
constexpr std::string_view packageCode = "from multiprocessing.";

// Interpreter options whose value is the next argument.
bool takesValue(std::string_view option) {
    return option == "-X" || option == "-W" || option == "--check-hash-based-pycs";
}

}  // namespace

extern "C" int pyhost_is_mp_invocation(int argc, char** argv) {
    if (!argv) return 0;
    for (int i = 1; i < argc && argv[i]; ++i) {
        if (argv[i] == forkMarker) return 1;
    }
    // Interpreter options are skipped until -c; with "-s -X faulthandler -c 'from
    // multiprocessing.spawn import ...'", -s is skipped, -X skips its value too, and then the code
    // is checked.
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-c") {
            return i + 1 < argc && argv[i + 1] &&
                   std::string_view(argv[i + 1]).starts_with(packageCode);
        }
        if (!arg.starts_with('-')) return 0;  // a script or module: not ours
        if (takesValue(arg)) ++i;
    }
    return 0;
}

extern "C" int pyhost_main(int argc, char** argv) {
    pyhost::detail::addBuiltinModule();
    PyConfig config;
    PyConfig_InitPythonConfig(&config);
    // parse_argv makes the interpreter read argv as its own command line, so -c and the options
    // act as they would for python3.
    config.parse_argv = 1;
    std::optional<std::string> error = pyhost::detail::configureHome(config);
    PyStatus status = PyStatus_Ok();
    if (!error) {
        status = PyConfig_SetBytesArgv(&config, argc, argv);
        if (!PyStatus_Exception(status)) status = Py_InitializeFromConfig(&config);
    }
    PyConfig_Clear(&config);
    if (!error && PyStatus_Exception(status)) {
        // An exit status here comes from options such as --version or -h, which end the process
        // without running anything.
        if (PyStatus_IsExit(status)) return status.exitcode;  // e.g. --version
        error = pyhost::detail::statusText(status);
    }
    if (error) {
        std::fprintf(stderr, "pyhost: Python could not start: %s\n", error->c_str());
        return 1;
    }
    // Runs what the command line asks for, finalises the interpreter and returns its exit status.
    return Py_RunMain();
}
