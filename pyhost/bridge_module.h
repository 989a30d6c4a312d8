#pragma once

#include <Python.h>

#include <QByteArray>
#include <cstdint>

#include "pyhost/python_dispatcher.h"

// Creates the built-in module `pyhost`, the Python side of the bridge:
//   send(port, data) -> bool       data to the client endpoint `port`
//   set_handler(port, fn) -> bool  fn(bytes) receives what the client sends
//   remove_handler(port)
//   add_session_restart_handler(fn), remove_session_restart_handler(fn)
//                                  fn({"protocol": port, "exit": port}) after
//                                  the client side started over
// Handlers run on a thread of the bridge's own.
extern "C" PyObject* PyInit_pyhost();

namespace pyhost::detail {

bool moduleLoaded();

// With the GIL held; a failing handler is reported and the bridge goes on.
void callHandler(int64_t port, const QByteArray& message);
void forgetHandler(int64_t port);
void callRestartHandlers(const PortMap& ports);

}  // namespace pyhost::detail
