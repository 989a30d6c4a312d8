#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <functional>
#include <memory>

#include "transport/backend_channel.h"
#include "transport/message.h"
#include "transport/packet.h"

namespace zuna::bench {

// A channel to a program that exists only in the benchmark: it answers the
// registration with a page patch of the benchmark's choosing, and lets the
// benchmark hand the client further packets as if the program sent them.
class ScriptedChannel final : public ZunaBackendChannel {
public:
    struct Script {
        Map pagePatch;
        ZunaBackendChannel::OnPacket deliver;  // set when the session connects
        std::function<void(const Message&)> sent;  // what the client sends after registering
    };

    ScriptedChannel(std::shared_ptr<Script> script, OnPacket onPacket) : script_(std::move(script)) {
        script_->deliver = std::move(onPacket);
    }

    QCoro::Task<void> connect() override { co_return; }
    void send(const QByteArray& packet) override {
        const auto decoded =
            decodePacket(std::span(reinterpret_cast<const uint8_t*>(packet.constData()), size_t(packet.size())));
        const auto* message = std::get_if<Message>(&decoded);
        if (!message) return;
        if (message->action != MessageAction::registerClient) {
            if (script_->sent) script_->sent(*message);
            return;
        }
        deliver(Message{MessageAction::registerClient,
                        Map{{"session_id", "bench"}, {"page_patch", script_->pagePatch}, {"error", Value()}}});
    }
    void deliver(const Message& message) { deliverTo(*script_, message); }
    void disconnect() override {}
    bool isLocalConnection() const override { return true; }
    int defaultReconnectIntervalMs() const override { return 1000; }

    static QByteArray packetOf(const Message& message) {
        const Packet bytes = encodeMessagePacket(message);
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    }
    static void deliverTo(const Script& script, const Message& message) { script.deliver(packetOf(message)); }

private:
    std::shared_ptr<Script> script_;
};

}  // namespace zuna::bench
