#include "in_process_bridge.h"

#include <QMetaObject>
#include <QObject>
#include <mutex>
#include <unordered_map>

#include "transport/byte_stream.h"

namespace zuna {
namespace {

class InProcessEndpoint;

}  // namespace

// The state shared by the bridge and its endpoints, guarded by one mutex
// because the peer calls in from its own threads.
class InProcessBridge::Registry {
public:
    struct Port {
        Handler handler;
        // Valid while the port is registered: an endpoint unregisters under
        // the mutex before its context goes away.
        QObject* context = nullptr;
        std::weak_ptr<InProcessEndpoint> endpoint;
    };

    int64_t add(QObject* context, std::weak_ptr<InProcessEndpoint> endpoint) {
        std::lock_guard lock(mutex_);
        const int64_t port = nextPort_++;
        ports_.emplace(port, Port{{}, context, std::move(endpoint)});
        return port;
    }

    void remove(int64_t port) {
        std::lock_guard lock(mutex_);
        ports_.erase(port);
    }

    bool setHandler(int64_t port, Handler handler) {
        std::lock_guard lock(mutex_);
        auto it = ports_.find(port);
        if (it == ports_.end()) return false;
        it->second.handler = std::move(handler);
        return true;
    }

    Handler handler(int64_t port) const {
        std::lock_guard lock(mutex_);
        auto it = ports_.find(port);
        return it == ports_.end() ? Handler() : it->second.handler;
    }

    // Runs `action` with the endpoint on its own event loop. Posting under
    // the mutex keeps the order of posts from concurrent peers and keeps the
    // context alive while it is posted to.
    template <typename Action>
    bool postToEndpoint(int64_t port, Action action, bool unregister) {
        std::lock_guard lock(mutex_);
        auto it = ports_.find(port);
        if (it == ports_.end()) return false;
        QMetaObject::invokeMethod(
            it->second.context,
            [endpoint = it->second.endpoint, action = std::move(action)] {
                if (auto e = endpoint.lock()) action(*e);
            },
            Qt::QueuedConnection);
        if (unregister) ports_.erase(it);
        return true;
    }

private:
    mutable std::mutex mutex_;
    int64_t nextPort_ = 1;
    std::unordered_map<int64_t, Port> ports_;
};

namespace {

class InProcessEndpoint final : public BridgeEndpoint {
public:
    explicit InProcessEndpoint(std::shared_ptr<InProcessBridge::Registry> registry)
        : registry_(std::move(registry)) {}

    ~InProcessEndpoint() override { close(); }

    void attach(int64_t port) { port_ = port; }
    QObject* context() { return &context_; }

    int64_t port() const override { return port_; }

    bool send(const QByteArray& bytes) override {
        if (closed_) return false;
        const InProcessBridge::Handler handler = registry_->handler(port_);
        if (!handler) return false;
        // A deep copy: the caller may hand us a view over memory it reuses.
        handler(QByteArray(bytes.constData(), bytes.size()));
        return true;
    }

    ByteStream& messages() override { return messages_; }

    void close() override {
        if (closed_) return;
        closed_ = true;
        registry_->remove(port_);
        messages_.close();
    }

    void deliver(const QByteArray& message) {
        if (!closed_) messages_.add(message);
    }

private:
    std::shared_ptr<InProcessBridge::Registry> registry_;
    int64_t port_ = 0;
    bool closed_ = false;
    ByteStream messages_;
    // Posted messages are queued to this object, so they run on the thread
    // that created the endpoint and are discarded once it is gone.
    QObject context_;
};

}  // namespace

InProcessBridge::InProcessBridge() : registry_(std::make_shared<Registry>()) {}

InProcessBridge::~InProcessBridge() = default;

std::shared_ptr<BridgeEndpoint> InProcessBridge::createEndpoint() {
    auto endpoint = std::make_shared<InProcessEndpoint>(registry_);
    endpoint->attach(registry_->add(endpoint->context(), endpoint));
    return endpoint;
}

bool InProcessBridge::setHandler(int64_t port, Handler handler) {
    return registry_->setHandler(port, std::move(handler));
}

bool InProcessBridge::removeHandler(int64_t port) {
    return registry_->setHandler(port, {});
}

bool InProcessBridge::post(int64_t port, const QByteArray& message) {
    return registry_->postToEndpoint(
        port, [message](InProcessEndpoint& endpoint) { endpoint.deliver(message); }, false);
}

bool InProcessBridge::close(int64_t port) {
    return registry_->postToEndpoint(
        port, [](InProcessEndpoint& endpoint) { endpoint.close(); }, true);
}

}  // namespace zuna
