#include "pyhost/port_registry.h"

#include <QMetaObject>

#include "pyhost/python_dispatcher.h"

namespace pyhost::detail {

PortRegistry& PortRegistry::instance() {
    // Never destroyed: Python threads may still call in while the process exits.
    static auto* registry = new PortRegistry;
    return *registry;
}

int64_t PortRegistry::open(QObject* context, std::weak_ptr<PortReceiver> receiver) {
    std::lock_guard lock(mutex_);
    const int64_t port = nextPort_++;
    ports_.emplace(port, Port{context, std::move(receiver), false});
    return port;
}

void PortRegistry::close(int64_t port) {
    bool handled = false;
    {
        std::lock_guard lock(mutex_);
        auto it = ports_.find(port);
        if (it == ports_.end()) return;
        handled = it->second.handled;
        ports_.erase(it);
    }
    if (handled) PythonDispatcher::instance().forget(port);
}

bool PortRegistry::offer(int64_t port, const QByteArray& message) {
    std::lock_guard lock(mutex_);
    auto it = ports_.find(port);
    if (it == ports_.end() || !it->second.handled) return false;
    // Queued under the mutex so that concurrent offers keep their order.
    PythonDispatcher::instance().deliver(port, message);
    return true;
}

bool PortRegistry::post(int64_t port, const QByteArray& message) {
    std::lock_guard lock(mutex_);
    auto it = ports_.find(port);
    if (it == ports_.end()) return false;
    // Posting under the mutex keeps the context alive while it is posted to:
    // a port is closed, under this mutex, before its context goes away. Once
    // the context is gone Qt discards what was posted to it.
    QMetaObject::invokeMethod(
        it->second.context,
        [receiver = it->second.receiver, message] {
            if (auto r = receiver.lock()) r->receive(message);
        },
        Qt::QueuedConnection);
    return true;
}

bool PortRegistry::setHandled(int64_t port, bool handled) {
    std::lock_guard lock(mutex_);
    auto it = ports_.find(port);
    if (it == ports_.end()) return false;
    it->second.handled = handled;
    return true;
}

}  // namespace pyhost::detail
