#pragma once

#include <QObject>
#include <chrono>
#include <memory>
#include <optional>

#include "transport/backend_channel.h"
#include "transport/byte_stream.h"

namespace zuna {

class BridgeEndpoint;

// How long a packet that the Python side refuses (no handler registered yet)
// keeps being offered again.
struct BridgeRetryPolicy {
    std::chrono::milliseconds interval{50};
    std::chrono::milliseconds limit{std::chrono::seconds(30)};
};

// The channel to the Python program running in this process, over a bridge
// endpoint that belongs to whoever created it and outlives every channel
// built on it.
class BridgeBackendChannel final : public ZunaBackendChannel {
public:
    BridgeBackendChannel(std::shared_ptr<BridgeEndpoint> endpoint, OnDisconnect onDisconnect,
                         OnPacket onPacket, BridgeRetryPolicy retry = {});
    ~BridgeBackendChannel() override;

    QCoro::Task<void> connect() override;
    // A refused packet is retried on its own timer, so the packets behind it
    // are not held back while the Python side installs its handler.
    void send(const QByteArray& packet) override;
    // Stops listening; the endpoint stays open for the next channel.
    void disconnect() override;
    // The peer shares our process, so a constant reconnect delay fits.
    bool isLocalConnection() const override { return true; }
    int defaultReconnectIntervalMs() const override { return 0; }

private:
    void retry(const QByteArray& packet);

    std::shared_ptr<BridgeEndpoint> endpoint_;
    OnDisconnect onDisconnect_;
    OnPacket onPacket_;
    BridgeRetryPolicy retryPolicy_;
    std::optional<ByteStream::Subscription> subscription_;
    // Parent of the retry timers: they die with the channel.
    QObject timers_;
};

}  // namespace zuna
