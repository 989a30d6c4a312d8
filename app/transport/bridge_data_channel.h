#pragma once

#include <QByteArray>
#include <functional>
#include <memory>

#include "transport/data_channel.h"

namespace zuna {

class BridgeEndpoint;

// A data channel with a bridge endpoint of its own, which it closes.
class BridgeDataChannel final : public DataChannel {
public:
    explicit BridgeDataChannel(std::shared_ptr<BridgeEndpoint> endpoint);
    ~BridgeDataChannel() override;
    BridgeDataChannel(const BridgeDataChannel&) = delete;
    BridgeDataChannel& operator=(const BridgeDataChannel&) = delete;

    // The endpoint's port.
    int64_t id() const override;
    ByteStream& messages() override;
    // The endpoint's answer, without retrying: the Python side opened the
    // channel, so its handler is expected to be in place.
    bool send(const QByteArray& bytes) override;
    void close() override;

private:
    std::shared_ptr<BridgeEndpoint> endpoint_;
    bool closed_ = false;
};

class BridgeDataChannelFactory final : public DataChannelFactory {
public:
    using CreateEndpoint = std::function<std::shared_ptr<BridgeEndpoint>()>;

    explicit BridgeDataChannelFactory(CreateEndpoint createEndpoint)
        : createEndpoint_(std::move(createEndpoint)) {}
    std::shared_ptr<DataChannel> open() override;

private:
    CreateEndpoint createEndpoint_;
};

}  // namespace zuna
