/*
 * Implements the client-side bridge endpoint: each one registers a port in the process-wide
 * PortRegistry, sends by offering bytes to the port's Python handler, and gets what Python posts
 * as queued calls on its own QObject, which feed its ByteStream. The registry keeps only a weak
 * reference, so the endpoint's owner decides how long it lives.
 */
#include <QObject>

#include "pyhost/bridge.h"
#include "pyhost/port_registry.h"
#include "pyhost/python_dispatcher.h"
#include "transport/byte_stream.h"

namespace pyhost {
namespace {

using detail::PortRegistry;

class Endpoint final : public zuna::BridgeEndpoint, public detail::PortReceiver {
public:
    // Closing in the destructor body, before context_ is destroyed, removes the port so Python can
    // no longer post to a dead context.
    ~Endpoint() override { close(); }

    void open(std::weak_ptr<PortReceiver> self) {
        port_ = PortRegistry::instance().open(&context_, std::move(self));
    }

    int64_t port() const override { return port_; }

    bool send(const QByteArray& bytes) override {
        return !closed_ && PortRegistry::instance().offer(port_, bytes);
    }

    zuna::ByteStream& messages() override { return messages_; }

    void close() override {
        if (closed_) return;
        closed_ = true;
        PortRegistry::instance().close(port_);
        messages_.close();
    }

    void receive(const QByteArray& message) override {
        // Runs on the context's thread; a message posted before close but delivered after it is
        // dropped.
        if (!closed_) messages_.add(message);
    }

private:
    int64_t port_ = 0;
    bool closed_ = false;
    zuna::ByteStream messages_;
    // Messages from Python are queued to this object: they run on the thread
    // that created the endpoint, and are discarded once it is gone.
    QObject context_;
};

}  // namespace

std::shared_ptr<zuna::BridgeEndpoint> createEndpoint() {
    auto endpoint = std::make_shared<Endpoint>();
    // Opening needs an owning shared_ptr, so it follows make_shared; the registry keeps only a
    // weak_ptr to it.
    endpoint->open(endpoint);
    return endpoint;
}

void signalSession(std::map<std::string, int64_t> ports) {
    detail::PythonDispatcher::instance().restart(std::move(ports));
}

}  // namespace pyhost
