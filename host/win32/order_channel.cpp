/*
 * Connects an order window's engine to the order-window registry. EngineOrderChannel sets a
 * handler on the order channel of a live engine. Each incoming message is decoded into a method
 * name and an argument and is passed to the registry under the window's id, together with a reply
 * object. The reply reaches the engine only through the weak link, so it does nothing once the
 * window has dropped its engine.
 */
#include "order_channel.h"

#include "method_codec.h"

namespace kovira::win32 {
namespace {

// A reply held by the registry; answering an engine that is gone does nothing.
class EngineMethodReply : public MethodReply {
public:
    EngineMethodReply(EngineLinkRef link, engine::ResponseHandle* response)
        : link_(std::move(link)), response_(response) {}

    void success() override { send(engine::encodeSuccess()); }
    void error(const std::string& code, const std::string& message) override {
        send(engine::encodeError(code, message));
    }

private:
    void send(const std::vector<uint8_t>& envelope) {
        auto link = link_.lock();
        // The lock fails once the window has reset its link. Clearing response_ after sending
        // turns any later answer into a no-op, which keeps each handle answered at most once.
        if (!link || !response_) return;
        engine::sendResponse(link->messenger, response_, envelope.data(), envelope.size());
        response_ = nullptr;
    }

    EngineLinkRef link_;
    engine::ResponseHandle* response_;
};

// Reduces a decoded value to presence plus an optional integer; present is false only for a null
// argument.
ChannelArgument argumentOf(const engine::EncodableValue& value) {
    ChannelArgument argument;
    argument.present = !std::holds_alternative<std::monostate>(value);
    if (auto* small = std::get_if<int32_t>(&value)) argument.integer = *small;
    // An int32_t or an int64_t argument both widen into the same integer field; a bool, double or
    // string argument sets only present.
    if (auto* large = std::get_if<int64_t>(&value)) argument.integer = *large;
    return argument;
}

}  // namespace

EngineOrderChannel::EngineOrderChannel(EngineLinkRef link, int64_t id,
                                       OrderWindowRegistry& registry)
    : link_(std::move(link)), id_(id), registry_(registry) {
    // When the engine is already gone, no handler is set and this channel never receives calls.
    if (auto live = link_.lock()) {
        engine::setMessageCallback(live->messenger, kOrderChannelName, OnMessage, this);
    }
}

EngineOrderChannel::~EngineOrderChannel() {
    // The handler's user data points to this object, so it has to be removed before the object
    // goes.
    if (auto live = link_.lock()) {
        engine::setMessageCallback(live->messenger, kOrderChannelName, nullptr, nullptr);
    }
}

void EngineOrderChannel::OnMessage(const uint8_t* message, size_t size,
                                   engine::ResponseHandle* response, void* self) {
    auto* channel = static_cast<EngineOrderChannel*>(self);
    // The reply is created before decoding, so the registry receives a reply for malformed bytes
    // as well.
    auto reply = std::make_unique<EngineMethodReply>(channel->link_, response);
    // Bytes that are not a method call at all are a malformed handshake.
    const auto call = engine::decodeMethodCall(message, size);
    if (!call) {
        // Undecodable bytes reach the registry as an empty method name with no argument.
        channel->registry_.onChannelCall(channel->id_, "", ChannelArgument{}, std::move(reply));
        return;
    }
    channel->registry_.onChannelCall(channel->id_, call->method, argumentOf(call->argument),
                                     std::move(reply));
}

}  // namespace kovira::win32
