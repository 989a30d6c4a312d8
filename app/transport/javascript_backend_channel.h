#pragma once

#include "transport/backend_channel.h"

namespace zuna {

// The channel of the in-browser Python runtime. A desktop client has no such
// runtime, so it connects at once and carries nothing.
class ZunaJavaScriptBackendChannel final : public ZunaBackendChannel {
public:
    QCoro::Task<void> connect() override;
    void send(const QByteArray&) override {}
    void disconnect() override {}
    bool isLocalConnection() const override { return true; }
    int defaultReconnectIntervalMs() const override { return 10; }
};

}  // namespace zuna
