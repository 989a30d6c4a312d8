#pragma once

#include <QByteArray>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

namespace pyhost::detail {

using PortMap = std::map<std::string, int64_t>;

// Hands work for the Python side to one thread of its own, which takes the
// GIL and calls the handlers of the `pyhost` module in the order queued.
// Callers never wait for the GIL.
class PythonDispatcher {
public:
    static PythonDispatcher& instance();

    void deliver(int64_t port, const QByteArray& message);
    // Drops the handler of a closed port.
    void forget(int64_t port);
    // Tells the session-restart handlers the new ports; nothing to do before
    // the program has loaded the module.
    void restart(PortMap ports);

private:
    struct Task {
        enum class Kind { deliver, forget, restart } kind;
        int64_t port = 0;
        QByteArray message;
        PortMap ports;
    };

    void enqueue(Task task);
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Task> tasks_;
    bool running_ = false;
};

}  // namespace pyhost::detail
