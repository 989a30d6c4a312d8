/*
 * Wraps one owned bridge endpoint as a DataChannel: the id is the port, and messages and sends
 * pass straight through. Closing or destroying the channel closes the endpoint exactly once, and
 * the factory opens each channel on a freshly created endpoint.
 */
#include "bridge_data_channel.h"

#include "transport/bridge_endpoint.h"

namespace zuna {

BridgeDataChannel::BridgeDataChannel(std::shared_ptr<BridgeEndpoint> endpoint)
    : endpoint_(std::move(endpoint)) {}

BridgeDataChannel::~BridgeDataChannel() {
    close();
}

int64_t BridgeDataChannel::id() const {
    return endpoint_->port();
}

ByteStream& BridgeDataChannel::messages() {
    return endpoint_->messages();
}

bool BridgeDataChannel::send(const QByteArray& bytes) {
    // closed_ is checked first, so a closed endpoint is never sent to.
    return !closed_ && endpoint_->send(bytes);
}

void BridgeDataChannel::close() {
    if (closed_) return;
    closed_ = true;
    endpoint_->close();
}

std::shared_ptr<DataChannel> BridgeDataChannelFactory::open() {
    return std::make_shared<BridgeDataChannel>(createEndpoint_());
}

}  // namespace zuna
