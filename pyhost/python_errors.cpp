/*
 * Turns a pending Python exception into text. reportError fetches and normalises the exception,
 * formatException renders the traceback through the traceback module, falling back to str() of the
 * value, and writeToStderr prints the result to sys.stderr. The helpers clear any error raised by
 * their own calls, so the exception being reported is not replaced by a new one.
 */
#include "pyhost/python_errors.h"

#include <Python.h>

#include "pyhost/py_ref.h"

namespace pyhost::detail {
namespace {

std::string utf8(PyObject* text) {
    Py_ssize_t size = 0;
    // A null object or a failed conversion gives an empty string, and the conversion's error is
    // cleared so it does not mask the exception being reported.
    const char* data = text ? PyUnicode_AsUTF8AndSize(text, &size) : nullptr;
    if (!data) {
        PyErr_Clear();
        return {};
    }
    return std::string(data, static_cast<size_t>(size));
}

std::string formatException(PyObject* type, PyObject* value, PyObject* traceback) {
    PyRef module(PyImport_ImportModule("traceback"));
    PyRef lines(module
                    ? PyObject_CallMethod(module.get(), "format_exception", "OOO", type,
                                          value ? value : Py_None, traceback ? traceback : Py_None)
                    : nullptr);
    PyRef empty(PyUnicode_FromString(""));
    PyRef joined(lines && empty ? PyUnicode_Join(empty.get(), lines.get()) : nullptr);
    // If the import, the format_exception call or the join failed, the text falls back to "Python
    // error: " followed by str() of the value.
    if (!joined) {
        PyErr_Clear();
        PyRef text(value ? PyObject_Str(value) : nullptr);
        PyErr_Clear();
        return "Python error: " + utf8(text.get());
    }
    return utf8(joined.get());
}

void writeToStderr(const std::string& text) {
    PyObject* stream = PySys_GetObject("stderr");  // borrowed
    if (stream && stream != Py_None && PyFile_WriteString(text.c_str(), stream) == 0) {
        PyRef flushed(PyObject_CallMethod(stream, "flush", nullptr));
    }
    PyErr_Clear();
}

}  // namespace

std::optional<std::string> reportError() {
    if (!PyErr_Occurred()) return std::nullopt;
    if (PyErr_ExceptionMatches(PyExc_SystemExit)) {
        PyErr_Clear();
        return std::nullopt;
    }
    PyObject* type = nullptr;
    PyObject* value = nullptr;
    PyObject* traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    PyErr_NormalizeException(&type, &value, &traceback);
    // Takes ownership of the three fetched references, so they are released on either return path.
    PyRef typeRef(type), valueRef(value), tracebackRef(traceback);
    std::string text = formatException(type, value, traceback);
    writeToStderr(text);
    return text;
}

}  // namespace pyhost::detail
