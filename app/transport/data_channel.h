#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>

namespace zuna {

class ByteStream;

// A numbered, bidirectional stream of opaque byte messages beside the
// protocol channel (bulk data such as image frames).
class DataChannel {
public:
    virtual ~DataChannel() = default;
    virtual int64_t id() const = 0;
    virtual ByteStream& messages() = 0;
    // False when the channel is closed.
    virtual bool send(const QByteArray& bytes) = 0;
    // Idempotent.
    virtual void close() = 0;
};

class DataChannelFactory {
public:
    virtual ~DataChannelFactory() = default;
    virtual std::shared_ptr<DataChannel> open() = 0;
};

class ProtocolMuxedDataChannel;

// What multiplexed data channels need from their session.
class DataChannelHost {
public:
    virtual ~DataChannelHost() = default;
    virtual void registerDataChannel(uint32_t id, ProtocolMuxedDataChannel* channel) = 0;
    virtual void unregisterDataChannel(uint32_t id) = 0;
    // Sends a packet on the current channel at once, bypassing the send
    // queue; dropped when there is no channel.
    virtual void sendRawPacket(const QByteArray& packet) = 0;
};

}  // namespace zuna
