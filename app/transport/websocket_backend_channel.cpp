/*
 * Connects to the WebSocket endpoint derived from a page URL and exchanges each packet as one
 * binary message. connect() judges whether the host is private, opens the socket in listen(), and
 * awaits a promise that the connected signal finishes or destroySocket drops. Any failure closes
 * the channel and is rethrown with the "WebSocket connect error: " prefix. Binary messages that
 * arrive before the channel is open wait in early_ and are delivered by a posted call once
 * connect() has finished; later ones go straight to onPacket_. A disconnection once open closes
 * the channel and calls onDisconnect_.
 */
#include "websocket_backend_channel.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QPromise>
#include <QTimer>
#include <QWebSocket>
#include <chrono>
#include <stdexcept>

#include "transport/private_host.h"
#include "utils/debug_log.h"

namespace zuna {
namespace {

// How long a closing socket waits for the server's answer before it is cut.
constexpr std::chrono::milliseconds closeGrace{1000};

// Called right after each resumption, before any member is touched.
void checkAlive(const std::weak_ptr<int>& alive) {
    if (alive.expired()) throw std::runtime_error("Channel destroyed while connecting");
}

}  // namespace

// The page's query and fragment are dropped. A port of -1 stays unset in the result.
QUrl webSocketUrlForPage(const QString& pageUrl) {
    const QUrl page(pageUrl);
    QString path = page.path(QUrl::FullyDecoded);
    // A path that is empty or just "/" gives "/ws".
    if (path.startsWith(u'/')) path.remove(0, 1);
    if (path.endsWith(u'/')) path.chop(1);
    QUrl url;
    url.setScheme(page.scheme() == QLatin1String("https") ? QStringLiteral("wss")
                                                          : QStringLiteral("ws"));
    url.setHost(page.host());
    url.setPort(page.port());
    url.setPath(QLatin1Char('/') + (path.isEmpty() ? QString() : path + QLatin1Char('/')) +
                QLatin1String("ws"));
    return url;
}

ZunaWebSocketBackendChannel::ZunaWebSocketBackendChannel(const QString& pageUrl,
                                                         OnDisconnect onDisconnect,
                                                         OnPacket onPacket)
    : url_(webSocketUrlForPage(pageUrl)),
      onDisconnect_(std::move(onDisconnect)),
      onPacket_(std::move(onPacket)) {}

ZunaWebSocketBackendChannel::~ZunaWebSocketBackendChannel() {
    destroySocket();
}

QCoro::Task<void> ZunaWebSocketBackendChannel::connect() {
    if (phase_ != Phase::idle) throw std::logic_error("A WebSocket channel connects only once");
    phase_ = Phase::connecting;
    const std::weak_ptr<int> alive = lifetime_;
    debugLog("Connecting to WebSocket " + url_.toString().toStdString() + "...");
    try {
        const bool local = co_await isPrivateHost(url_.host());
        checkAlive(alive);
        isLocal_ = local;
        if (phase_ != Phase::connecting) throw std::runtime_error("Disconnected while connecting");
        listen();
        if (connecting_) co_await connecting_->future();
        checkAlive(alive);
        if (!socket_) throw std::runtime_error(connectError_.toStdString());
    } catch (const std::exception& error) {
        // A destroyed channel is left alone. A living one is closed for good, so a later connect()
        // throws logic_error, which this handler never wraps.
        if (!alive.expired()) {
            phase_ = Phase::closed;
            destroySocket();
        }
        throw std::runtime_error(std::string("WebSocket connect error: ") + error.what());
    }
    connecting_.reset();
    phase_ = Phase::open;
    // The posted call is dropped if context_ is destroyed with the channel before it runs.
    if (!early_.empty()) {
        QMetaObject::invokeMethod(
            &context_,
            [this] {
                const std::weak_ptr<int> alive = lifetime_;
                // Taking the whole queue first keeps the loop valid when a callback reaches
                // destroySocket, which clears early_.
                for (const QByteArray& packet : std::exchange(early_, {})) {
                    deliver(packet);
                    // Stops when a callback destroyed or closed the channel.
                    if (alive.expired() || phase_ != Phase::open) return;
                }
            },
            Qt::QueuedConnection);
    }
}

void ZunaWebSocketBackendChannel::listen() {
    auto* socket = new QWebSocket();
    connecting_ = std::make_unique<QPromise<void>>();
    connecting_->start();
    QObject::connect(socket, &QWebSocket::connected, &context_, [this] {
        if (connecting_) connecting_->finish();
    });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, &context_,
                     [this](const QByteArray& message) {
                         // Messages received while connecting are held until connect() has
                         // returned.
                         if (phase_ == Phase::open) {
                             deliver(message);
                         } else {
                             early_.push_back(message);
                         }
                     });
    // Text messages are logged and dropped.
    QObject::connect(socket, &QWebSocket::textMessageReceived, &context_,
                     [] { debugLog("Unexpected WebSocket message type: text"); });
    QObject::connect(socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error),
                     &context_, [this, socket] {
                         if (phase_ == Phase::connecting) return failConnect(socket->errorString());
                         // The disconnection, if any, follows as its own signal.
                         debugLog("WebSocket stream error: " + socket->errorString().toStdString());
                     });
    QObject::connect(socket, &QWebSocket::disconnected, &context_, [this, socket] {
        if (phase_ == Phase::connecting) {
            const QString reason = socket->errorString();
            // The error text may be empty when the server closed the connection during the
            // handshake.
            return failConnect(reason.isEmpty() ? QStringLiteral("Connection closed") : reason);
        }
        debugLog("WebSocket stream closed");
        // The channel is closed before the callback, so a send() made from inside it is dropped.
        phase_ = Phase::closed;
        destroySocket();
        const OnDisconnect onDisconnect = onDisconnect_;  // may destroy this channel
        onDisconnect();
    });
    socket_ = socket;
    socket->open(url_);
}

void ZunaWebSocketBackendChannel::send(const QByteArray& packet) {
    // Dropped unless the channel is open.
    if (phase_ == Phase::open) socket_->sendBinaryMessage(packet);
}

void ZunaWebSocketBackendChannel::disconnect() {
    // A pending connect() throws this text; onDisconnect_ is not called.
    if (phase_ == Phase::connecting) connectError_ = "Disconnected while connecting";
    phase_ = Phase::closed;
    destroySocket();
}

void ZunaWebSocketBackendChannel::deliver(const QByteArray& packet) {
    const OnPacket onPacket = onPacket_;  // may destroy this channel
    onPacket(packet);
}

void ZunaWebSocketBackendChannel::failConnect(const QString& error) {
    connectError_ = error;
    destroySocket();
}

void ZunaWebSocketBackendChannel::destroySocket() {
    // Dropping the promise settles it as cancelled, which wakes connect().
    connecting_.reset();
    early_.clear();
    if (!socket_) return;
    QWebSocket* socket = std::exchange(socket_, nullptr);
    QObject::disconnect(socket, nullptr, &context_, nullptr);
    // A connected socket is deleted when its close completes, or when the grace period ends,
    // whichever comes first. The timer has the socket as context, so it never fires once the
    // socket is deleted.
    if (socket->state() == QAbstractSocket::ConnectedState) {
        // A closing handshake tells the server this was on purpose.
        QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(closeGrace, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        socket->close();
        return;
    }
    // A socket still connecting is aborted; one already unconnected is simply deleted.
    if (socket->state() != QAbstractSocket::UnconnectedState) socket->abort();
    socket->deleteLater();
}

}  // namespace zuna
