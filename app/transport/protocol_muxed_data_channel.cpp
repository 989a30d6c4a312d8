/*
 * A data channel multiplexed over a host's packet stream by a numeric id. It registers itself with
 * the host on construction and unregisters on close or destruction; outgoing bytes become
 * data-channel frame packets sent through the host, while the host delivers incoming payloads into
 * its message stream.
 */
#include "protocol_muxed_data_channel.h"

#include <span>

#include "transport/packet.h"

namespace zuna {

ProtocolMuxedDataChannel::ProtocolMuxedDataChannel(DataChannelHost& host, uint32_t id)
    : host_(&host), id_(id) {
    host_->registerDataChannel(id_, this);
}

// The table must not keep a pointer to a channel that is gone.
ProtocolMuxedDataChannel::~ProtocolMuxedDataChannel() {
    close();
}

bool ProtocolMuxedDataChannel::send(const QByteArray& bytes) {
    // Fails only after close; the host's own send result is not reported.
    if (closed_) return false;
    const Packet frame = encodeDataChannelFrame(
        id_, std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size())));
    host_->sendRawPacket(
        QByteArray(reinterpret_cast<const char*>(frame.data()), qsizetype(frame.size())));
    return true;
}

void ProtocolMuxedDataChannel::close() {
    // Idempotent, so the destructor's close after an earlier close does nothing.
    if (closed_) return;
    closed_ = true;
    if (host_) host_->unregisterDataChannel(id_);
    messages_.close();
}

void ProtocolMuxedDataChannel::deliver(const QByteArray& payload) {
    if (!closed_) messages_.add(payload);
}

void ProtocolMuxedDataChannel::detachFromHost() {
    // host_ is cleared first so that close does not call back into the host being detached.
    host_ = nullptr;
    close();
}

std::shared_ptr<DataChannel> ProtocolMuxedDataChannelFactory::open() {
    // Each open takes the next id, so ids from one factory differ until the counter wraps.
    return std::make_shared<ProtocolMuxedDataChannel>(host_, nextId_++);
}

}  // namespace zuna
