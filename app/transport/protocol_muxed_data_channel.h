#pragma once

#include <QByteArray>
#include <cstdint>
#include <memory>

#include "transport/byte_stream.h"
#include "transport/data_channel.h"

namespace zuna {

// A data channel multiplexed over the session's protocol channel: its frames
// are packets of type 0x01 carrying its id. It is in the session's table from
// creation until it is closed.
class ProtocolMuxedDataChannel final : public DataChannel {
public:
    ProtocolMuxedDataChannel(DataChannelHost& host, uint32_t id);
    ~ProtocolMuxedDataChannel() override;
    ProtocolMuxedDataChannel(const ProtocolMuxedDataChannel&) = delete;
    ProtocolMuxedDataChannel& operator=(const ProtocolMuxedDataChannel&) = delete;

    int64_t id() const override { return id_; }
    ByteStream& messages() override { return messages_; }
    // Goes out at once through the host's sendRawPacket, even while the
    // session is still registering.
    bool send(const QByteArray& bytes) override;
    void close() override;

    // A frame for this channel arrived; ignored once closed.
    void deliver(const QByteArray& payload);
    // The session is going away before its channels: close without touching
    // it again.
    void detachFromHost();

private:
    DataChannelHost* host_;
    uint32_t id_;
    ByteStream messages_;
    bool closed_ = false;
};

// Hands out multiplexed channels with ids from 1, never reusing one within
// the session.
class ProtocolMuxedDataChannelFactory final : public DataChannelFactory {
public:
    explicit ProtocolMuxedDataChannelFactory(DataChannelHost& host) : host_(host) {}
    std::shared_ptr<DataChannel> open() override;

private:
    DataChannelHost& host_;
    uint32_t nextId_ = 1;
};

}  // namespace zuna
