/*
 * Test double for the backend channel. The session's builder hands it the disconnect and packet
 * callbacks. connect either throws or marks the channel connected, and every outgoing packet is
 * kept raw in sent. The test injects incoming traffic through receive, receiveRaw and
 * dropConnection, which call the session's callbacks synchronously, so effects are visible as soon
 * as the call returns.
 */
#pragma once

#include <QByteArray>
#include <memory>
#include <qcoro/qcorotask.h>
#include <stdexcept>
#include <vector>

#include "support/literal.h"
#include "transport/backend_channel.h"
#include "transport/message.h"
#include "transport/msgpack_codec.h"
#include "transport/packet.h"

namespace zuna::test {

// Plays the Python program's side of one connection inside the test: records
// what the session sends and lets the test answer.
class ScriptedChannel : public ZunaBackendChannel {
public:
    // failConnect makes every connect throw; local and defaultIntervalMs are returned as they are
    // and choose the session's reconnect behaviour.
    struct Script {
        bool failConnect = false;
        bool local = true;
        int defaultIntervalMs = 0;
    };

    ScriptedChannel(Script script, OnDisconnect onDisconnect, OnPacket onPacket)
        : script_(script), onDisconnect_(std::move(onDisconnect)), onPacket_(std::move(onPacket)) {}

    QCoro::Task<void> connect() override {
        // The exception leaves the coroutine and reaches the session's co_await, where the test
        // expects the text "connection refused".
        if (script_.failConnect) throw std::runtime_error("connection refused");
        connected = true;
        co_return;
    }
    void send(const QByteArray& packet) override { sent.push_back(packet); }
    void disconnect() override { connected = false; }
    bool isLocalConnection() const override { return script_.local; }
    int defaultReconnectIntervalMs() const override { return script_.defaultIntervalMs; }

    // Delivers a message from the Python program.
    void receive(MessageAction action, const char* bodyLiteral) {
        const Packet packet = encodeMessagePacket(Message{action, lit(bodyLiteral).map()});
        // The encoded packet is copied into a QByteArray because the session's callback takes Qt
        // bytes.
        onPacket_(QByteArray(reinterpret_cast<const char*>(packet.data()), packet.size()));
    }
    void receiveRaw(const QByteArray& packet) { onPacket_(packet); }
    void dropConnection() { onDisconnect_(); }

    // The messages sent so far, decoded.
    std::vector<Message> messages() const {
        std::vector<Message> out;
        for (const auto& p : sent) {
            // Packets that decode to anything but a Message are skipped, so messages() can be
            // shorter than sent.
            auto decoded = decodePacket({reinterpret_cast<const uint8_t*>(p.data()), size_t(p.size())});
            if (auto* m = std::get_if<Message>(&decoded)) out.push_back(*m);
        }
        return out;
    }

    // Public so tests can check connection state and raw output directly.
    bool connected = false;
    std::vector<QByteArray> sent;

private:
    Script script_;
    OnDisconnect onDisconnect_;
    OnPacket onPacket_;
};

}  // namespace zuna::test
