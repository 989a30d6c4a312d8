#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>
#include <vector>

#include "transport/backend_channel.h"

template <typename T>
class QPromise;
class QWebSocket;

namespace zuna {

// The WebSocket endpoint that serves a page: "https" becomes "wss", anything
// else "ws"; the page's host and port; the page's path without one leading
// and one trailing "/", then "/ws" ("http://h:1/app/" -> "ws://h:1/app/ws").
QUrl webSocketUrlForPage(const QString& pageUrl);

// The channel to a Python program served over HTTP: each packet is one
// binary WebSocket message. One object serves one connection.
class ZunaWebSocketBackendChannel final : public ZunaBackendChannel {
public:
    ZunaWebSocketBackendChannel(const QString& pageUrl, OnDisconnect onDisconnect,
                                OnPacket onPacket);
    ~ZunaWebSocketBackendChannel() override;

    // Throws std::runtime_error "WebSocket connect error: " + the cause. A
    // disconnect() or the channel's destruction while it is pending also
    // fails it; callers that may be gone by then must guard themselves.
    QCoro::Task<void> connect() override;
    void send(const QByteArray& packet) override;
    void disconnect() override;
    bool isLocalConnection() const override { return isLocal_; }
    int defaultReconnectIntervalMs() const override { return 500; }

    const QUrl& url() const { return url_; }

private:
    enum class Phase { idle, connecting, open, closed };

    void listen();
    void deliver(const QByteArray& packet);
    void failConnect(const QString& error);
    void destroySocket();

    QUrl url_;
    OnDisconnect onDisconnect_;
    OnPacket onPacket_;
    bool isLocal_ = false;
    Phase phase_ = Phase::idle;
    QWebSocket* socket_ = nullptr;  // owned; deleted later, as it may be inside its own signal
    std::unique_ptr<QPromise<void>> connecting_;
    QString connectError_;
    // Messages that came with the handshake, handed on once connect() returned.
    std::vector<QByteArray> early_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    QObject context_;
};

}  // namespace zuna
