#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <qcoro/qcorofwd.h>

namespace zuna {

// One connection to the Python program. The session builds a new channel for
// every connection attempt and knows it only through this interface.
// Everything runs on the client's event loop.
class ZunaBackendChannel {
public:
    using OnPacket = std::function<void(const QByteArray& packet)>;
    using OnDisconnect = std::function<void()>;

    virtual ~ZunaBackendChannel() = default;

    // Completes when packets can be sent; throws (std::exception with the
    // reason) when the connection cannot be made.
    virtual QCoro::Task<void> connect() = 0;
    // Hands one packet over; never reports failure.
    virtual void send(const QByteArray& packet) = 0;
    // Closes the connection; onDisconnect need not follow.
    virtual void disconnect() = 0;
    // The peer runs on this machine or a private network: the session keeps
    // its reconnect delay constant instead of doubling it.
    virtual bool isLocalConnection() const = 0;
    virtual int defaultReconnectIntervalMs() const = 0;
};

// Builds a ready-to-connect channel with the session's two callbacks.
using ChannelBuilder = std::function<std::unique_ptr<ZunaBackendChannel>(
    ZunaBackendChannel::OnDisconnect onDisconnect, ZunaBackendChannel::OnPacket onPacket)>;

// The channel for a page URL: "http(s)://…" a WebSocket, "mock" the
// development channel, "tcp://host:port" TCP, anything else a Unix-domain
// socket path; with forcePyodide, the in-browser channel.
std::unique_ptr<ZunaBackendChannel> createChannelForUrl(const QString& url, bool forcePyodide,
                                                        ZunaBackendChannel::OnDisconnect onDisconnect,
                                                        ZunaBackendChannel::OnPacket onPacket);

}  // namespace zuna
