#pragma once

#include <chrono>

#include "transport/backend_channel.h"

namespace zuna {

// The development channel for the address "mock": no Python program behind
// it; it only logs what would be sent.
class ZunaMockBackendChannel final : public ZunaBackendChannel {
public:
    explicit ZunaMockBackendChannel(
        std::chrono::milliseconds connectDelay = std::chrono::seconds(1))
        : connectDelay_(connectDelay) {}

    QCoro::Task<void> connect() override;
    void send(const QByteArray& packet) override;
    void disconnect() override;
    // Nothing ever disconnects, so the reconnect settings are never used.
    bool isLocalConnection() const override { return true; }
    int defaultReconnectIntervalMs() const override { return 1000; }

private:
    std::chrono::milliseconds connectDelay_;
};

}  // namespace zuna
