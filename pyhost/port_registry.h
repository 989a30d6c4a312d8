#pragma once

#include <QByteArray>
#include <QObject>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace pyhost::detail {

// What a port hands its incoming messages to, on the loop of its context.
class PortReceiver {
public:
    virtual ~PortReceiver() = default;
    virtual void receive(const QByteArray& message) = 0;
};

// The process's open bridge ports. Clients open and close them on their
// loops; the Python side reaches them from its threads. One mutex guards it
// all, and nothing here takes the GIL, so a client's loop never waits on
// Python.
class PortRegistry {
public:
    static PortRegistry& instance();

    // Client side. `context` lives on the client's loop and stays alive until
    // close(); incoming messages run there.
    int64_t open(QObject* context, std::weak_ptr<PortReceiver> receiver);
    // Forgets the port and drops the Python handler registered for it.
    void close(int64_t port);
    // Queues a copy for the port's Python handler; false when it has none.
    bool offer(int64_t port, const QByteArray& message);

    // Python side.
    // Queues the message to the port's loop; false when the port is not open.
    // Messages posted from one thread arrive in the order posted.
    bool post(int64_t port, const QByteArray& message);
    // Records whether a Python handler is registered; false when the port is
    // not open.
    bool setHandled(int64_t port, bool handled);

private:
    struct Port {
        QObject* context = nullptr;
        std::weak_ptr<PortReceiver> receiver;
        bool handled = false;
    };

    std::mutex mutex_;
    int64_t nextPort_ = 1;
    std::unordered_map<int64_t, Port> ports_;
};

}  // namespace pyhost::detail
