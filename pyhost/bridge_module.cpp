/*
 * Defines the built-in module pyhost and the host's entry points into it, all used with the GIL
 * held. Python code registers callables in two process-wide tables, a port-to-handler dict and a
 * list of restart handlers, and marks ports handled in PortRegistry. Client messages then reach
 * callHandler, which looks the handler up per message. send goes the other way, posting bytes to a
 * port's client loop through the registry.
 */
#include "pyhost/bridge_module.h"

#include <atomic>

#include "pyhost/port_registry.h"
#include "pyhost/py_ref.h"
#include "pyhost/python_errors.h"

namespace pyhost::detail {
namespace {

// Set by PyInit_pyhost and never cleared; atomic so that moduleLoaded can be read from any thread.
std::atomic<bool> loaded{false};
// Owned by the module's functions and the dispatcher, both under the GIL.
PyObject* handlers = nullptr;         // dict: port -> callable
PyObject* restartHandlers = nullptr;  // list of callables

PyObject* pySend(PyObject*, PyObject* args) {
    long long port = 0;
    PyObject* data = nullptr;
    if (!PyArg_ParseTuple(args, "LO:send", &port, &data)) return nullptr;
    // Any bytes-like object, or a list of small integers.
    PyRef bytes(PyBytes_FromObject(data));
    if (!bytes) return nullptr;
    // QByteArray copies the bytes, so the message no longer depends on the Python object once
    // posted.
    const QByteArray message(PyBytes_AS_STRING(bytes.get()), PyBytes_GET_SIZE(bytes.get()));
    // True only when the port is open; the message arrives later, on the port's loop.
    return PyBool_FromLong(PortRegistry::instance().post(port, message));
}

PyObject* pySetHandler(PyObject*, PyObject* args) {
    long long port = 0;
    PyObject* handler = nullptr;
    if (!PyArg_ParseTuple(args, "LO:set_handler", &port, &handler)) return nullptr;
    if (!PyCallable_Check(handler)) {
        PyErr_SetString(PyExc_TypeError, "set_handler needs a callable");
        return nullptr;
    }
    PyRef key(PyLong_FromLongLong(port));
    // In the table before the port counts as handled, so that nothing the
    // client offers finds the port handled but no handler.
    if (!key || PyDict_SetItem(handlers, key.get(), handler) < 0) return nullptr;
    // setHandled fails when the port is not open, for instance after the client closed it; the
    // handler just stored is taken out again and False is returned.
    if (PortRegistry::instance().setHandled(port, true)) Py_RETURN_TRUE;
    PyDict_DelItem(handlers, key.get());
    Py_RETURN_FALSE;
}

PyObject* pyRemoveHandler(PyObject*, PyObject* args) {
    long long port = 0;
    if (!PyArg_ParseTuple(args, "L:remove_handler", &port)) return nullptr;
    // Cleared in the registry first so no new offers get queued, then dropped from the table; a
    // message already queued finds no handler and callHandler drops it.
    PortRegistry::instance().setHandled(port, false);
    forgetHandler(port);
    Py_RETURN_NONE;
}

PyObject* pyAddRestartHandler(PyObject*, PyObject* handler) {
    if (!PyCallable_Check(handler)) {
        PyErr_SetString(PyExc_TypeError, "add_session_restart_handler needs a callable");
        return nullptr;
    }
    if (PyList_Append(restartHandlers, handler) < 0) return nullptr;
    Py_RETURN_NONE;
}

PyObject* pyRemoveRestartHandler(PyObject*, PyObject* handler) {
    // Walks backwards so a deletion does not shift entries still to be checked; every entry that
    // is this very object, by identity rather than equality, is removed, and an absent handler is
    // no error.
    for (Py_ssize_t i = PyList_GET_SIZE(restartHandlers) - 1; i >= 0; --i) {
        if (PyList_GET_ITEM(restartHandlers, i) == handler) {
            if (PySequence_DelItem(restartHandlers, i) < 0) return nullptr;
        }
    }
    Py_RETURN_NONE;
}

PyMethodDef methods[] = {
    {"send", pySend, METH_VARARGS,
     "send(port, data) -> bool: hands a copy of data to the client endpoint `port`; "
     "False when that port is not open."},
    {"set_handler", pySetHandler, METH_VARARGS,
     "set_handler(port, handler) -> bool: handler(bytes) receives what the client sends "
     "on `port`, on a bridge thread; False when the port is not open."},
    {"remove_handler", pyRemoveHandler, METH_VARARGS,
     "remove_handler(port): the client's sends to `port` are refused again."},
    {"add_session_restart_handler", pyAddRestartHandler, METH_O,
     "add_session_restart_handler(handler): handler(ports) receives the new port map "
     "({'protocol': int, 'exit': int}) when the client side starts over."},
    {"remove_session_restart_handler", pyRemoveRestartHandler, METH_O,
     "remove_session_restart_handler(handler)"},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef moduleDef = {
    PyModuleDef_HEAD_INIT,
    "pyhost",
    "The in-process bridge between this Python program and the client embedding it.",
    -1,
    methods,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
};

// A handler's exception goes to reportError instead of propagating, so one failing handler does
// not stop the bridge.
void callReporting(PyObject* callable, PyObject* argument) {
    PyRef result(PyObject_CallOneArg(callable, argument));
    if (!result) reportError();
}

}  // namespace

bool moduleLoaded() {
    return loaded.load();
}

void callHandler(int64_t port, const QByteArray& message) {
    PyRef key(PyLong_FromLongLong(port));
    // Strong reference: the handler may remove itself while it runs.
    PyRef handler(Py_XNewRef(key ? PyDict_GetItemWithError(handlers, key.get()) : nullptr));
    if (!handler) {
        PyErr_Clear();  // removed after the client's offer: dropped
        return;
    }
    PyRef bytes(PyBytes_FromStringAndSize(message.constData(), message.size()));
    if (!bytes) {
        reportError();
        return;
    }
    callReporting(handler.get(), bytes.get());
}

void forgetHandler(int64_t port) {
    PyRef key(PyLong_FromLongLong(port));
    // Deleting an absent key raises KeyError; the clear below makes forgetting a port without a
    // handler a no-op.
    if (key && PyDict_DelItem(handlers, key.get()) == 0) return;
    PyErr_Clear();  // had none
}

void callRestartHandlers(const PortMap& ports) {
    // One dict built from the port map, e.g. {"protocol": 7, "exit": 8}; the same object is passed
    // to every handler.
    PyRef map(PyDict_New());
    if (!map) {
        reportError();
        return;
    }
    for (const auto& [name, port] : ports) {
        PyRef value(PyLong_FromLongLong(port));
        if (!value || PyDict_SetItemString(map.get(), name.c_str(), value.get()) < 0) {
            reportError();
            // A failure while building the map stops here, so no handler sees a partial map.
            return;
        }
    }
    // A copy: a handler may add or remove handlers.
    PyRef snapshot(PyList_GetSlice(restartHandlers, 0, PyList_GET_SIZE(restartHandlers)));
    if (!snapshot) {
        reportError();
        return;
    }
    for (Py_ssize_t i = 0; i < PyList_GET_SIZE(snapshot.get()); ++i) {
        callReporting(PyList_GET_ITEM(snapshot.get(), i), map.get());
    }
}

}  // namespace pyhost::detail

extern "C" PyObject* PyInit_pyhost() {
    using namespace pyhost::detail;
    PyObject* module = PyModule_Create(&moduleDef);
    if (!module) return nullptr;
    // The tables are created only while absent, so a later call reuses them and keeps handlers
    // already registered.
    if (!handlers) {
        // Process-wide, like the ports: created once, never freed.
        handlers = PyDict_New();
        restartHandlers = PyList_New(0);
        if (!handlers || !restartHandlers) {
            Py_DECREF(module);
            return nullptr;
        }
    }
    // Set only after the tables exist, so anything that checks moduleLoaded finds them ready.
    loaded = true;
    return module;
}
