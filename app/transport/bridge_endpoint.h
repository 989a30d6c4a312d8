#pragma once

#include <QByteArray>
#include <cstdint>

namespace zuna {

class ByteStream;

// A receive port of the embedded Python runner's message bridge, living on
// the event loop of the client that created it.
class BridgeEndpoint {
public:
    virtual ~BridgeEndpoint() = default;

    // The number by which the Python side addresses this endpoint.
    virtual int64_t port() const = 0;
    // Copies the bytes and hands them to the Python side's handler for this
    // port; false while no handler is registered. Sending on a closed
    // endpoint is a programming error.
    virtual bool send(const QByteArray& bytes) = 0;
    // Messages from the Python side, delivered on the creating loop in order.
    virtual ByteStream& messages() = 0;
    // Closes the port and ends the stream; idempotent.
    virtual void close() = 0;
};

}  // namespace zuna
