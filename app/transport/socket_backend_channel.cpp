/*
 * Connects to an outside program over TCP or a Unix-domain socket and exchanges length-prefixed
 * packets with it. connect() moves the channel from idle to connecting, builds the socket in
 * openTcp or openLocal, and awaits a promise that the socket's connected signal finishes or that
 * destroySocket drops. Afterwards a null socket_ means the attempt failed, and connectError_ holds
 * the reason. Once open, received bytes pass through PacketReassembler to onPacket_, while socket
 * errors go to failConnect during connecting and to lose afterwards. The lifetime_ weak pointer
 * lets each step notice that a callback or the owner destroyed the channel.
 */
#include "socket_backend_channel.h"

#include <QCoroFuture>
#include <QCoroTask>
#include <QDir>
#include <QLocalSocket>
#include <QPromise>
#include <QTcpSocket>
#include <QUrl>
#include <limits>
#include <stdexcept>

#include "transport/private_host.h"
#include "utils/debug_log.h"

namespace zuna {
namespace {

constexpr qsizetype lengthPrefixSize = 4;

// The first byte is the least significant, so bytes 05 01 00 00 give 0x105 = 261. The cast to
// unsigned char keeps bytes above 0x7F from being sign-extended.
quint32 readLittleEndian32(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

// Called right after each resumption, before any member is touched.
void checkAlive(const std::weak_ptr<int>& alive) {
    if (alive.expired()) throw std::runtime_error("Channel destroyed while connecting");
}

}  // namespace

void PacketReassembler::append(QByteArrayView chunk) {
    // Consumed bytes are dropped only when new data arrives, so several next() calls in a row do
    // not shift the buffer each time.
    if (readPos_ > 0) {
        buffer_.remove(0, readPos_);
        readPos_ = 0;
    }
    buffer_.append(chunk);
}

std::optional<QByteArray> PacketReassembler::next() {
    // A length already read stays in expected_ while its body is incomplete. With a prefix of 3
    // and two body bytes, this returns nothing with readPos_ at 4; after one more byte, it returns
    // the three bytes.
    if (!expected_) {
        if (buffer_.size() - readPos_ < lengthPrefixSize) return std::nullopt;
        expected_ = readLittleEndian32(buffer_.constData() + readPos_);
        readPos_ += lengthPrefixSize;
    }
    // A length of 0 yields an empty packet. Nothing is reserved for the announced length.
    if (buffer_.size() - readPos_ < qsizetype(*expected_)) return std::nullopt;
    QByteArray packet = buffer_.sliced(readPos_, *expected_);
    readPos_ += *expected_;
    expected_.reset();
    if (readPos_ == buffer_.size()) clear();
    return packet;
}

void PacketReassembler::clear() {
    buffer_.clear();
    readPos_ = 0;
    expected_.reset();
}

// isLocal_ starts true for Unix-domain sockets. For TCP it starts false and is settled in
// connect().
ZunaSocketBackendChannel::ZunaSocketBackendChannel(QString address, OnDisconnect onDisconnect,
                                                   OnPacket onPacket)
    : address_(std::move(address)),
      onDisconnect_(std::move(onDisconnect)),
      onPacket_(std::move(onPacket)),
      isTcp_(address_.startsWith(QLatin1String("tcp://"))),
      isLocal_(!isTcp_),
      reconnectIntervalMs_(isTcp_ ? 1000 : 200) {}

ZunaSocketBackendChannel::~ZunaSocketBackendChannel() {
    destroySocket();
}

QCoro::Task<void> ZunaSocketBackendChannel::connect() {
    // phase_ never returns to idle, so even a retry after a failed attempt throws here.
    if (phase_ != Phase::idle) throw std::logic_error("A socket channel connects only once");
    phase_ = Phase::connecting;
    const std::weak_ptr<int> alive = lifetime_;
    debugLog("Connecting to Socket " + address_.toStdString() + "...");

    if (isTcp_) {
        const QUrl url(address_);
        // QUrl::port() gives -1 when the address has no port.
        if (url.port() < 0) throw std::runtime_error("No port in " + address_.toStdString());
        // The channel may be destroyed or disconnected while this is awaited, hence the two checks
        // that follow. Private hosts get 400 ms.
        const bool local = co_await isPrivateHost(url.host());
        checkAlive(alive);
        isLocal_ = local;
        reconnectIntervalMs_ = local ? 400 : 1000;
        if (phase_ != Phase::connecting) throw std::runtime_error("Disconnected while connecting");
        openTcp(url.host(), quint16(url.port()));
    } else {
        // A relative path is resolved against the working directory at the moment of connecting.
        openLocal(QDir::current().absoluteFilePath(address_));
    }
    // The promise is already gone if connecting failed at once; socket_ is then null as well, and
    // the throw below reports why.
    if (connecting_) co_await connecting_->future();
    checkAlive(alive);
    // socket_ is null after failConnect or disconnect(). Destruction is caught by checkAlive
    // first.
    if (!socket_) throw std::runtime_error(connectError_.toStdString());

    connecting_.reset();
    phase_ = Phase::open;
    if (isTcp_) {
        // isTcp_ means openTcp created this socket.
        const auto* tcp = static_cast<QTcpSocket*>(socket_);
        debugLog("Connected to: " + tcp->peerAddress().toString().toStdString() + ":" +
                 std::to_string(tcp->peerPort()));
    } else {
        debugLog("Connected to: " + address_.toStdString());
    }
    // Bytes that came with the connection are handed on after connect()
    // has returned, so the caller sees the channel open before any packet.
    QMetaObject::invokeMethod(
        &context_, [this] { readAvailable(); }, Qt::QueuedConnection);
}

void ZunaSocketBackendChannel::openTcp(const QString& host, quint16 port) {
    auto* socket = new QTcpSocket();
    connecting_ = std::make_unique<QPromise<void>>();
    connecting_->start();
    // Finishing the promise wakes connect(), which then sees socket_ still set.
    QObject::connect(socket, &QTcpSocket::connected, &context_, [this] {
        if (connecting_) connecting_->finish();
    });
    QObject::connect(socket, &QTcpSocket::readyRead, &context_, [this] { readAvailable(); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, &context_,
                     [this, socket](QAbstractSocket::SocketError error) {
                         // While connecting, any error ends the attempt. Once open, a close by the
                         // peer is reported as a plain disconnection, and other errors with their
                         // text.
                         if (phase_ == Phase::connecting) return failConnect(socket->errorString());
                         if (error == QAbstractSocket::RemoteHostClosedError) {
                             return lose("Server disconnected.");
                         }
                         lose("Error: " + socket->errorString().toStdString());
                     });
    QObject::connect(socket, &QTcpSocket::disconnected, &context_, [this] {
        // If errorOccurred and disconnected both fire, the second finds its connections removed by
        // destroySocket, or phase_ already closed.
        if (phase_ == Phase::connecting) return failConnect("Server disconnected.");
        lose("Server disconnected.");
    });
    // Connecting may fail at once; the promise then is already settled and
    // the socket gone.
    socket_ = socket;
    socket->connectToHost(host, port);
}

// Mirrors openTcp with QLocalSocket's signals and errors.
void ZunaSocketBackendChannel::openLocal(const QString& path) {
    auto* socket = new QLocalSocket();
    connecting_ = std::make_unique<QPromise<void>>();
    connecting_->start();
    QObject::connect(socket, &QLocalSocket::connected, &context_, [this] {
        if (connecting_) connecting_->finish();
    });
    QObject::connect(socket, &QLocalSocket::readyRead, &context_, [this] { readAvailable(); });
    QObject::connect(socket, &QLocalSocket::errorOccurred, &context_,
                     [this, socket](QLocalSocket::LocalSocketError error) {
                         if (phase_ == Phase::connecting) return failConnect(socket->errorString());
                         if (error == QLocalSocket::PeerClosedError) {
                             return lose("Server disconnected.");
                         }
                         lose("Error: " + socket->errorString().toStdString());
                     });
    QObject::connect(socket, &QLocalSocket::disconnected, &context_, [this] {
        if (phase_ == Phase::connecting) return failConnect("Server disconnected.");
        lose("Server disconnected.");
    });
    socket_ = socket;  // connecting may fail at once, as above
    socket->connectToServer(path);
}

void ZunaSocketBackendChannel::send(const QByteArray& packet) {
    // Packets sent before the channel opens or after it closes are dropped silently.
    if (phase_ != Phase::open) return;
    // The length must fit the 32-bit prefix.
    if (packet.size() > qsizetype(std::numeric_limits<quint32>::max())) {
        debugLog("Dropping a packet too long for the socket framing");
        return;
    }
    const auto length = quint32(packet.size());
    // Little-endian: 261 becomes 05 01 00 00.
    const char prefix[lengthPrefixSize] = {char(length), char(length >> 8), char(length >> 16),
                                           char(length >> 24)};
    socket_->write(prefix, lengthPrefixSize);
    socket_->write(packet);
}

void ZunaSocketBackendChannel::disconnect() {
    // A pending connect() then throws this text. onDisconnect_ is not called for a disconnect the
    // owner asked for.
    if (phase_ == Phase::connecting) connectError_ = "Disconnected while connecting";
    phase_ = Phase::closed;
    destroySocket();
}

void ZunaSocketBackendChannel::failConnect(const QString& error) {
    // phase_ stays connecting; connect() wakes, finds socket_ null and throws this error.
    connectError_ = error;
    destroySocket();
}

// Data that arrives while connecting stays in the socket until connect() has
// returned.
void ZunaSocketBackendChannel::readAvailable() {
    // readAll() is left to the next call, so bytes that arrive while connecting stay queued in the
    // socket.
    if (phase_ != Phase::open) return;
    reassembler_.append(socket_->readAll());
    const std::weak_ptr<int> alive = lifetime_;
    while (auto packet = reassembler_.next()) {
        const OnPacket onPacket = onPacket_;  // the callback may destroy this channel
        onPacket(*packet);
        // A callback that destroyed or closed the channel ends the loop, and the remaining packets
        // are never delivered.
        if (alive.expired() || phase_ != Phase::open) return;
    }
}

void ZunaSocketBackendChannel::lose(const std::string& logLine) {
    // Packets the peer completed before it went are still delivered.
    const std::weak_ptr<int> alive = lifetime_;
    readAvailable();
    // If delivering those packets destroyed or closed the channel, the loss is not reported again.
    if (alive.expired() || phase_ != Phase::open) return;
    debugLog(logLine);
    phase_ = Phase::closed;
    destroySocket();
    // The copy outlives the channel should the callback destroy it.
    const OnDisconnect onDisconnect = onDisconnect_;
    onDisconnect();
}

void ZunaSocketBackendChannel::destroySocket() {
    // A partly received packet is discarded.
    reassembler_.clear();
    // Dropping the promise settles it as cancelled, which wakes connect().
    connecting_.reset();
    if (!socket_) return;
    QIODevice* socket = std::exchange(socket_, nullptr);
    // The signals are cut before abort(), so the abort does not re-enter failConnect or lose.
    QObject::disconnect(socket, nullptr, &context_, nullptr);
    // Only the cast that matches the socket's kind succeeds.
    if (auto* tcp = qobject_cast<QAbstractSocket*>(socket)) tcp->abort();
    if (auto* local = qobject_cast<QLocalSocket*>(socket)) local->abort();
    socket->deleteLater();
}

}  // namespace zuna
