/*
 * Runs a Python script as __main__ in the embedded interpreter, on a detached thread for each run.
 * runProgram sets the environment variables first and notes whether an interpreter already
 * existed. The thread then initialises Python if needed, takes the GIL, syncs os.environ when
 * required, prepends the program's folder to sys.path, sets sys.argv, installs a fresh __main__
 * and evaluates the script, then reports the outcome through onFinished.
 */
#include "pyhost/program_runner.h"

#include <Python.h>

#include <cstdlib>
#include <thread>

#include "pyhost/interpreter.h"
#include "pyhost/interpreter_config.h"
#include "pyhost/py_ref.h"
#include "pyhost/python_errors.h"

namespace pyhost {
namespace {

using detail::PyRef;

PyRef pathText(const std::filesystem::path& path) {
    return PyRef(PyUnicode_DecodeFSDefault(path.c_str()));
}

// An interpreter that already ran took its os.environ at start-up.
bool updateOsEnviron(const std::map<std::string, std::string>& environment) {
    PyRef os(PyImport_ImportModule("os"));
    PyRef environ(os ? PyObject_GetAttrString(os.get(), "environ") : nullptr);
    if (!environ) return false;
    for (const auto& [name, value] : environment) {
        PyRef key(PyUnicode_DecodeFSDefault(name.c_str()));
        PyRef text(PyUnicode_DecodeFSDefault(value.c_str()));
        if (!key || !text || PyObject_SetItem(environ.get(), key.get(), text.get()) < 0)
            return false;
    }
    return true;
}

bool prepareSys(const std::filesystem::path& programPath) {
    PyObject* path = PySys_GetObject("path");  // borrowed
    PyRef folder = pathText(programPath.parent_path());
    // Inserted at index 0 so the program's own modules win over installed ones of the same name.
    if (!path || !folder || PyList_Insert(path, 0, folder.get()) < 0) return false;
    PyRef argv(PyList_New(1));
    PyRef program = pathText(programPath);
    if (!argv || !program) return false;
    // PyList_SET_ITEM steals a reference, so the list gets its own while program still drops its
    // own.
    PyList_SET_ITEM(argv.get(), 0, Py_NewRef(program.get()));
    return PySys_SetObject("argv", argv.get()) == 0;
}

// A fresh __main__ module, as for a script given on the command line.
PyRef newMainModule(const std::filesystem::path& programPath) {
    PyRef module(PyModule_New("__main__"));
    if (!module) return module;
    PyObject* dict = PyModule_GetDict(module.get());  // borrowed
    PyRef file = pathText(programPath);
    if (!file || PyDict_SetItemString(dict, "__builtins__", PyEval_GetBuiltins()) < 0 ||
        PyDict_SetItemString(dict, "__file__", file.get()) < 0 ||
        PyDict_SetItemString(PyImport_GetModuleDict(), "__main__", module.get()) < 0) {
        return PyRef();
    }
    return module;
}

std::optional<std::string> runScript(const ProgramRun& run, bool syncEnviron) {
    if (syncEnviron && !updateOsEnviron(run.environment)) return detail::reportError();
    if (!prepareSys(run.programPath)) return detail::reportError();
    // Held here: the script may put another module in its place.
    const PyRef module = newMainModule(run.programPath);
    if (!module) return detail::reportError();
    PyObject* globals = PyModule_GetDict(module.get());  // borrowed
    // Compiled as a whole module under a fixed name that tracebacks show; a syntax error is
    // reported like any other exception.
    PyRef code(Py_CompileString(run.script.c_str(), "<pyhost launch>", Py_file_input));
    if (!code) return detail::reportError();
    // The same dict serves as globals and locals, as for module-level code.
    PyRef result(PyEval_EvalCode(code.get(), globals, globals));
    if (!result) return detail::reportError();
    return std::nullopt;
}

}  // namespace

void runProgram(ProgramRun run) {
    // Read before markStarting makes it true: on the first run it is false, and os.environ is left
    // to the interpreter's start-up.
    const bool wasInitialized = isInitialized();
    detail::markStarting();
    // On the caller's thread, before Python exists or runs, so the
    // interpreter's os.environ and any child process start out with it.
    for (const auto& [name, value] : run.environment)
        setenv(name.c_str(), value.c_str(), 1);
    std::thread([run = std::move(run), wasInitialized] {
        // Only the first call initialises, on this thread; later runs get the stored result, an
        // error included.
        std::optional<std::string> error = initialize();
        if (!error) {
            const PyGILState_STATE gil = PyGILState_Ensure();
            error = runScript(run, wasInitialized);
            PyGILState_Release(gil);
        }
        // Called with the GIL already released.
        if (run.onFinished) run.onFinished(std::move(error));
    }).detach();
}

}  // namespace pyhost
