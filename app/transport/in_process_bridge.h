#pragma once

#include <QByteArray>
#include <cstdint>
#include <functional>
#include <memory>

#include "transport/bridge_endpoint.h"

namespace zuna {

// Stands in for the embedded Python runner's message bridge until the runner
// exists: the client creates endpoints on its event loop, and a peer (the
// Python side, or a test) talks to them by port number from any thread.
class InProcessBridge {
public:
    // Called on the client's thread, inside BridgeEndpoint::send, with a copy
    // of the bytes. A peer living on another thread queues them itself.
    using Handler = std::function<void(const QByteArray& message)>;

    InProcessBridge();
    ~InProcessBridge();
    InProcessBridge(const InProcessBridge&) = delete;
    InProcessBridge& operator=(const InProcessBridge&) = delete;

    // On the client's thread; the endpoint's messages arrive on that thread's
    // event loop. Ports are unique for the bridge's lifetime. Endpoints may
    // outlive the bridge object.
    std::shared_ptr<BridgeEndpoint> createEndpoint();

    // Peer side, callable from any thread. Each returns false when no open
    // endpoint has the port.
    bool setHandler(int64_t port, Handler handler);
    bool removeHandler(int64_t port);
    // Queues a message to the endpoint's event loop; messages posted from one
    // thread arrive in the order they were posted.
    bool post(int64_t port, const QByteArray& message);
    // Closes the endpoint from the peer's side, after the messages posted
    // before; its stream ends on the endpoint's event loop.
    bool close(int64_t port);

    // Internal; named here only so the endpoints can share it.
    class Registry;

private:
    std::shared_ptr<Registry> registry_;
};

}  // namespace zuna
