// libFuzzer harness: every input is one packet from the Python side.
//
// For each input a small control tree is built afresh, then the packet is
// decoded and handled the way the session handles it: patches are applied to
// the control they name, registration replies and control updates are merged
// with Control::update, the other bodies are read. Every decoded message is
// re-encoded and decoded again. Afterwards the tree is walked, written back
// and printed, so that whatever a patch left behind is touched.
//
// zuna::ZunaError is the expected answer to bad input and is swallowed; any
// other exception, a sanitizer report, a leak or a hang is a finding.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "models/control.h"
#include "support/plain_backend.h"
#include "models/weak_value_map.h"
#include "protocol/messages.h"
#include "transport/msgpack_codec.h"
#include "transport/packet.h"
#include "utils/debug_log.h"
#include "utils/error.h"

namespace {

using namespace zuna;

using TestBackend = test::PlainBackend;

[[noreturn]] void finding(const char* what) {
    std::fprintf(stderr, "packet_fuzzer: %s\n", what);
    std::abort();
}

// Ids 1..12; the page is 1.
Map pageMap() {
    auto text = [](int64_t id, const char* value) {
        return Value(Map{{"_c", "Text"}, {"_i", id}, {"value", value}, {"size", 14}});
    };
    Map row1{{"_c", "Row"},
             {"_i", 2},
             {"spacing", 8},
             {"controls", List{text(3, "first"), text(4, "second")}}};
    Map row2{{"_c", "Row"},
             {"_i", 5},
             {"visible", true},
             {"key", Map{{"_type", "value"}, {"value", "row-2"}}},
             {"controls", List{text(6, "third")}}};
    Map container{{"_c", "Container"}, {"_i", 7}, {"content", text(8, "inside")}};
    Map component{{"_c", "C"}, {"_i", 9}, {"_b", text(10, "rendered")}};
    Map button{{"_c", "Button"}, {"_i", 11}, {"disabled", false}, {"text", "press"}};
    Map plain{{"a", 1},
              {"b", List{Value(1), Value(2), Value(Map{{"c", "d"}})}},
              {"nested", Map{{"x", 1.5}, {"y", nullptr}}}};
    List items{Value(1), Value("two"), Value(3.0), Value(Map{{"k", "v"}}), Value(List{})};
    return Map{
        {"_c", "Page"},
        {"_i", 1},
        {"title", "fuzz"},
        {"controls", List{Value(std::move(row1)), Value(std::move(row2)),
                          Value(std::move(container)), Value(std::move(component))}},
        {"floating_action_button", Value(std::move(button))},
        {"plain", Value(std::move(plain))},
        {"items", Value(std::move(items))},
        {"_internals", Map{{"host", "local"}}},
        {"adaptive", true},
        {"media", Map{{"padding", Map{{"top", 0}}}}},
        {"spare", Map{{"_c", "Text"}, {"_i", 12}, {"value", "spare"}}},
    };
}

// Reads a control the way the UI does; bad property kinds raise ZunaError.
void readControl(const Control& control, int depth) {
    if (depth > 64) return;
    try {
        (void)control.visible();
        (void)control.disabled();
        (void)control.adaptive();
        (void)control.internals();
        (void)control.parent();
        (void)getKey(control);
        (void)control.get<std::string>("value", "");
        (void)control.get<double>("size", 0);
        (void)control.get<bool>("expand", false);
        (void)control.get<int64_t>("spacing", 0);
        (void)control.child("content");
        (void)control.child("_b", false);
    } catch (const ZunaError&) {
    }
    std::vector<ControlPtr> children;
    try {
        children = control.children("controls");
    } catch (const ZunaError&) {
    }
    for (const ControlPtr& child : children) readControl(*child, depth + 1);
}

// The tree after the message: read, hashed, compared, printed and written.
void exerciseTree(const ControlPtr& page) {
    readControl(*page, 0);
    (void)page->hash();
    std::string text;
    page->appendTo(text);
    // Not required to be true: a NaN property makes a control unequal to itself.
    (void)(*page == *page);
    try {
        const Value written(page->toMap());
        (void)written.toString();
        (void)encodeMsgpack(written);
    } catch (const ZunaError&) {
    }
}

// encode(decode(encode(m))) must give the bytes of encode(m).
void roundTrip(const Message& message) {
    Packet first;
    try {
        first = encodeMessagePacket(message);
    } catch (const ZunaError&) {
        finding("a decoded message cannot be encoded again");
    }
    DecodedPacket again;
    try {
        again = decodePacket(first);
    } catch (const ZunaError& e) {
        std::fprintf(stderr, "packet_fuzzer: %s\n", e.what());
        finding("a re-encoded message does not decode");
    }
    const Message* decoded = std::get_if<Message>(&again);
    if (!decoded) finding("a re-encoded message decodes to something else");
    if (decoded->action != message.action) finding("a re-encoded message changed its action");
    if (encodeMessagePacket(*decoded) != first) finding("a re-encoded message changed its bytes");
}

void roundTrip(const DataChannelFrame& frame) {
    const Packet packet = encodeDataChannelFrame(frame.channelId, frame.payload);
    const DecodedPacket again = decodePacket(packet);
    const auto* decoded = std::get_if<DataChannelFrame>(&again);
    if (!decoded || decoded->channelId != frame.channelId ||
        !std::equal(decoded->payload.begin(), decoded->payload.end(), frame.payload.begin(),
                    frame.payload.end())) {
        finding("a data channel frame does not round-trip");
    }
}

ControlPtr controlOrPage(TestBackend& backend, int64_t id, const ControlPtr& page) {
    ControlPtr control = backend.controlIndex().get(id);
    return control ? control : page;
}

void handleMessage(const Message& message, TestBackend& backend, const ControlPtr& page) {
    switch (message.action) {
        case MessageAction::patchControl: {
            const PatchControlRequestBody body = PatchControlRequestBody::fromJson(message.body);
            controlOrPage(backend, body.id, page)->applyPatch(body.patch);
            break;
        }
        case MessageAction::registerClient: {
            // A registration reply merges its page patch into the page; a
            // body that is no reply is merged as it is.
            try {
                const RegisterClientResponseBody reply =
                    RegisterClientResponseBody::fromJson(message.body);
                (void)reply.accepted();
                page->update(reply.pagePatch, true);
            } catch (const ZunaError&) {
                page->update(message.body, true);
            }
            break;
        }
        case MessageAction::updateControl: {
            const Value& id = message.body.get("id");
            const Value& props = message.body.get("props");
            ControlPtr target = controlOrPage(backend, id.isInt() ? id.asInt() : 0, page);
            target->update(props.isMap() ? props.map() : message.body, true);
            break;
        }
        case MessageAction::invokeControlMethod: {
            const InvokeMethodRequestBody body = InvokeMethodRequestBody::fromJson(message.body);
            (void)backend.controlIndex().get(body.controlId);
            break;
        }
        case MessageAction::sessionCrashed:
            (void)SessionCrashedBody::fromJson(message.body);
            break;
        case MessageAction::pythonOutput:
            (void)PythonOutputBody::fromJson(message.body);
            break;
        case MessageAction::controlEvent: {
            // The client sends these rather than receives them: raise the
            // event on the named control, as a UI element would.
            const Value& target = message.body.get("target");
            const Value& name = message.body.get("name");
            if (name.isText()) {
                ControlPtr control = controlOrPage(backend, target.isInt() ? target.asInt() : 0, page);
                (void)control->hasEventHandler(name.text());
                control->triggerEvent(name.text(), message.body.get("data"));
            }
            break;
        }
    }
}

void runOne(std::span<const uint8_t> input) {
    TestBackend backend;
    const ControlPtr page = Control::fromMap(pageMap(), &backend);
    int notifications = 0;
    page->addListener([&notifications] { ++notifications; });

    DecodedPacket decoded;
    try {
        decoded = decodePacket(input);
    } catch (const ZunaError&) {
        return;
    }

    if (const Message* message = std::get_if<Message>(&decoded)) {
        roundTrip(*message);
        try {
            handleMessage(*message, backend, page);
        } catch (const ZunaError&) {
        }
    } else if (const DataChannelFrame* frame = std::get_if<DataChannelFrame>(&decoded)) {
        roundTrip(*frame);
    }
    exerciseTree(page);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The log lines are built (and their code covered) but not printed.
    DebugLog::setEnabled(true);
    DebugLog::setSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        runOne({data, size});
    } catch (const ZunaError&) {
        // Bad input, refused as it should be.
    } catch (const std::exception& e) {
        std::fprintf(stderr, "packet_fuzzer: unexpected exception: %s\n", e.what());
        std::abort();
    } catch (...) {
        std::fprintf(stderr, "packet_fuzzer: unexpected exception of unknown type\n");
        std::abort();
    }
    return 0;
}
