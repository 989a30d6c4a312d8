#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "transport/backend_channel.h"

template <typename T>
class QPromise;
class QIODevice;

namespace zuna {

// Cuts packets out of a byte stream in which each packet is preceded by its
// length as an unsigned 32-bit little-endian integer. Memory grows with the
// bytes actually received, never with the length a peer announces.
class PacketReassembler {
public:
    void append(QByteArrayView chunk);
    // The next complete packet, if the bytes so far hold one.
    std::optional<QByteArray> next();
    void clear();

private:
    QByteArray buffer_;
    qsizetype readPos_ = 0;  // bytes before it are consumed
    std::optional<quint32> expected_;
};

// The channel to a Python program outside this process: "tcp://host:port"
// over TCP, any other address as the path of a Unix-domain socket. Each
// packet on the stream is preceded by its length (see PacketReassembler).
// One object serves one connection.
class ZunaSocketBackendChannel final : public ZunaBackendChannel {
public:
    ZunaSocketBackendChannel(QString address, OnDisconnect onDisconnect, OnPacket onPacket);
    ~ZunaSocketBackendChannel() override;

    // Throws std::runtime_error with the resolver's or the socket's error
    // text. A disconnect() or the channel's destruction while it is pending
    // also fails it; callers that may be gone by then must guard themselves.
    QCoro::Task<void> connect() override;
    void send(const QByteArray& packet) override;
    void disconnect() override;
    // Known for Unix-domain sockets at once, for TCP once connect() has
    // judged the host.
    bool isLocalConnection() const override { return isLocal_; }
    int defaultReconnectIntervalMs() const override { return reconnectIntervalMs_; }

private:
    enum class Phase { idle, connecting, open, closed };

    void openTcp(const QString& host, quint16 port);
    void openLocal(const QString& path);
    void failConnect(const QString& error);
    void readAvailable();
    void lose(const std::string& logLine);
    void destroySocket();

    QString address_;
    OnDisconnect onDisconnect_;
    OnPacket onPacket_;
    bool isTcp_;
    bool isLocal_;
    int reconnectIntervalMs_;
    Phase phase_ = Phase::idle;
    QIODevice* socket_ = nullptr;  // owned; deleted later, as it may be inside its own signal
    // Settled when the pending connection attempt succeeded or failed.
    std::unique_ptr<QPromise<void>> connecting_;
    QString connectError_;
    PacketReassembler reassembler_;
    // A coroutine resumed after the channel is gone must not touch it.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    // Receiver of the socket's signals and of posted calls: both stop with
    // the channel.
    QObject context_;
};

}  // namespace zuna
