#include "pyhost/python_dispatcher.h"

#include <Python.h>

#include <thread>
#include <utility>

#include "pyhost/bridge_module.h"

namespace pyhost::detail {

PythonDispatcher& PythonDispatcher::instance() {
    // Never destroyed: its thread runs until the process ends.
    static auto* dispatcher = new PythonDispatcher;
    return *dispatcher;
}

void PythonDispatcher::deliver(int64_t port, const QByteArray& message) {
    // A deep copy: the caller may hand us a view over memory it reuses.
    enqueue({Task::Kind::deliver, port, QByteArray(message.constData(), message.size()), {}});
}

void PythonDispatcher::forget(int64_t port) {
    if (moduleLoaded()) enqueue({Task::Kind::forget, port, {}, {}});
}

void PythonDispatcher::restart(PortMap ports) {
    if (moduleLoaded()) enqueue({Task::Kind::restart, 0, {}, std::move(ports)});
}

void PythonDispatcher::enqueue(Task task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    if (!running_) {
        // Started on first use, which comes after the module loaded, so the
        // interpreter exists when the thread asks for the GIL.
        running_ = true;
        std::thread([this] { run(); }).detach();
    }
    wake_.notify_one();
}

void PythonDispatcher::run() {
    // The thread keeps one thread state for good rather than making and
    // dropping one per batch.
    PyGILState_Ensure();
    PyThreadState* state = PyEval_SaveThread();
    std::deque<Task> batch;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return !tasks_.empty(); });
            batch.swap(tasks_);
        }
        // One GIL round trip per batch, not per message.
        PyEval_RestoreThread(state);
        for (const Task& task : batch) {
            switch (task.kind) {
                case Task::Kind::deliver:
                    callHandler(task.port, task.message);
                    break;
                case Task::Kind::forget:
                    forgetHandler(task.port);
                    break;
                case Task::Kind::restart:
                    callRestartHandlers(task.ports);
                    break;
            }
        }
        state = PyEval_SaveThread();
        batch.clear();
    }
}

}  // namespace pyhost::detail
