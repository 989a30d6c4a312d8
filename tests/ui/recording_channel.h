#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "transport/backend_channel.h"
#include "transport/message.h"
#include "transport/packet.h"

namespace zuna::test {

// What the client sent, decoded; shared between the fixture and the
// channels that the session builds.
struct SentMessages {
    std::vector<Message> messages;

    // The data of every event of that name, in order.
    std::vector<Value> events(std::string_view name) const { return eventsOf(std::nullopt, name); }

    // The data of every event of that name that the control sent, in order.
    std::vector<Value> eventsOf(std::optional<int64_t> target, std::string_view name) const {
        std::vector<Value> found;
        for (const auto& m : messages) {
            if (m.action != MessageAction::controlEvent) continue;
            const Value* n = m.body.find("name");
            const Value* id = m.body.find("target");
            if (target && !(id && id->isInt() && id->asInt() == *target)) continue;
            if (n && n->isText() && n->text() == name) {
                const Value* data = m.body.find("data");
                found.push_back(data ? *data : Value());
            }
        }
        return found;
    }

    // What the control told the program, in order: "<property>=<v>" for a
    // property written back, "<event>=<data>" for an event.
    std::vector<std::string> traffic(int64_t id, std::string_view property = "value") const {
        std::vector<std::string> out;
        for (const Message& m : messages) {
            const Value* target = m.body.find(m.action == MessageAction::updateControl ? "id" : "target");
            if (!target || !target->isInt() || target->asInt() != id) continue;
            if (m.action == MessageAction::updateControl) {
                if (const Value* props = m.body.find("props"); props && props->isMap())
                    if (const Value* v = props->map().find(property))
                        out.push_back(std::string(property) + "=" + v->toString());
            } else if (m.action == MessageAction::controlEvent) {
                const Value* data = m.body.find("data");
                out.push_back(std::string(m.body.find("name")->text()) + "=" + (data ? data->toString() : "null"));
            }
        }
        return out;
    }
};

// A channel to no program: it accepts the registration with an empty page
// patch and records everything else the session sends.
class RecordingChannel final : public ZunaBackendChannel {
public:
    RecordingChannel(std::shared_ptr<SentMessages> sent, OnPacket onPacket)
        : sent_(std::move(sent)), onPacket_(std::move(onPacket)) {}

    QCoro::Task<void> connect() override { co_return; }
    void send(const QByteArray& packet) override {
        const auto decoded = decodePacket(
            std::span(reinterpret_cast<const uint8_t*>(packet.constData()), size_t(packet.size())));
        const auto* message = std::get_if<Message>(&decoded);
        if (!message) return;
        if (message->action == MessageAction::registerClient) {
            const Message reply{MessageAction::registerClient,
                                Map{{"session_id", "test"}, {"page_patch", Map{}}, {"error", Value()}}};
            const Packet bytes = encodeMessagePacket(reply);
            onPacket_(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
            return;
        }
        sent_->messages.push_back(*message);
    }
    void disconnect() override {}
    bool isLocalConnection() const override { return true; }
    int defaultReconnectIntervalMs() const override { return 1000; }

private:
    std::shared_ptr<SentMessages> sent_;
    OnPacket onPacket_;
};

}  // namespace zuna::test
