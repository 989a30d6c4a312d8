/*
 * Tests for the protocol message bodies. Outgoing bodies are checked for the order and values of
 * the keys toMap writes, including PageMediaData's defaults and equality. Incoming bodies are
 * checked for how fromJson reads fields, fills defaults and refuses missing or wrongly typed ones.
 * Further tests check that extension values survive msgpack encoding and message packets, and that
 * pageNameFromUrl takes the page name from a URL.
 */
#include "protocol/messages.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "transport/message.h"
#include "transport/msgpack_codec.h"
#include "transport/packet.h"
#include "utils/error.h"

namespace zuna {

// Lets gtest print a Value through toString in failure messages.
inline void PrintTo(const Value& value, std::ostream* os) { *os << value.toString(); }

namespace {

Value map(std::initializer_list<Map::Entry> entries) { return Value(Map(entries)); }

// Non-text keys show as "?" so the order check still shows where they sit.
std::vector<std::string> keysOf(const Map& m) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : m) keys.push_back(key.isText() ? std::string(key.text()) : "?");
    return keys;
}

// A copy of base with key set to value (or removed when remove is true).
Map with(const Map& base, const char* key, Value value) {
    // Map copies by value here, so base is left unchanged.
    Map m = base;
    m.set(Value(key), std::move(value));
    return m;
}
// Returns an unchanged copy when key is absent, since erase then does nothing.
Map without(const Map& base, const char* key) {
    Map m = base;
    m.erase(key);
    return m;
}

// ---------------------------------------------------------------------------
// Bodies the client sends

TEST(OutgoingBodyTest, KeysComeInProtocolOrder) {
    Map page;
    page.set(Value("route"), Value("/"));
    PageMediaData media;
    media.padding = {1, 2, 3, 4};
    struct Case {
        const char* name;
        Map map;
        std::vector<std::string> keys;
    };
    // Each body's toMap must write its keys in this fixed protocol order.
    const Case cases[] = {
        {"register", RegisterClientRequestBody{Value(), "apps/shop", page}.toMap(),
         {"session_id", "page_name", "page"}},
        {"control event", ControlEventBody{7, "click", Value("x")}.toMap(),
         {"target", "name", "data"}},
        {"update control", UpdateControlBody{7, page}.toMap(), {"id", "props"}},
        {"invoke response", InvokeMethodResponseBody{7, "c1", Value(1), std::nullopt}.toMap(),
         {"control_id", "call_id", "result", "error"}},
        {"padding", PaddingData{1, 2, 3, 4}.toMap(), {"top", "right", "bottom", "left"}},
        {"media", media.toMap(),
         {"padding", "view_padding", "view_insets", "device_pixel_ratio", "orientation",
          "always_use_24_hour_format"}},
    };
    for (const auto& c : cases) EXPECT_EQ(keysOf(c.map), c.keys) << c.name;
}

TEST(OutgoingBodyTest, FieldValues) {
    Map page;
    page.set(Value("route"), Value("/"));
    const Map reg = RegisterClientRequestBody{Value(), "apps/shop", page}.toMap();
    // get gives nil for a missing key, so this checks only that no session id is carried.
    EXPECT_TRUE(reg.get("session_id").isNil());
    EXPECT_EQ(reg.get("page_name"), Value("apps/shop"));
    EXPECT_EQ(reg.get("page"), Value(page));

    const Map event = ControlEventBody{12, "change", Value(List{1, "a"})}.toMap();
    EXPECT_EQ(event.get("target"), Value(12));
    EXPECT_EQ(event.get("name"), Value("change"));
    EXPECT_EQ(event.get("data"), Value(List{1, "a"}));

    const Map update = UpdateControlBody{12, page}.toMap();
    EXPECT_EQ(update.get("id"), Value(12));
    EXPECT_EQ(update.get("props"), Value(page));

    const Map ok = InvokeMethodResponseBody{3, "c9", Value(2.5), std::nullopt}.toMap();
    EXPECT_EQ(ok.get("control_id"), Value(3));
    EXPECT_EQ(ok.get("call_id"), Value("c9"));
    EXPECT_EQ(ok.get("result"), Value(2.5));
    // The error key is written even when there is no error, as nil.
    ASSERT_TRUE(ok.contains("error"));
    EXPECT_TRUE(ok.get("error").isNil());
    const Map failed = InvokeMethodResponseBody{3, "c9", Value(), "boom"}.toMap();
    EXPECT_EQ(failed.get("error"), Value("boom"));
    EXPECT_TRUE(failed.get("result").isNil());
}

TEST(OutgoingBodyTest, PageMediaFieldsAndDefaults) {
    const PageMediaData defaults;
    // Each edge map holds the four sides as the double 0.0.
    const Map zero = map({{"top", 0.0}, {"right", 0.0}, {"bottom", 0.0}, {"left", 0.0}}).map();
    const Map m = defaults.toMap();
    for (const char* key : {"padding", "view_padding", "view_insets"}) {
        ASSERT_TRUE(m.get(key).isMap()) << key;
        EXPECT_TRUE(m.get(key).map() == zero) << key;
    }
    // Whole numbers stay doubles.
    EXPECT_EQ(m.get("device_pixel_ratio"), Value(0.0));
    EXPECT_EQ(m.get("orientation"), Value("portrait"));
    EXPECT_EQ(m.get("always_use_24_hour_format"), Value(false));

    PageMediaData media;
    media.padding = {1, 2, 3, 4};
    media.viewPadding = {5, 0, 0, 0};
    media.viewInsets = {0, 0, 300, 0};
    // An integral ratio is still written as the double 2.0.
    media.devicePixelRatio = 2;
    media.orientation = "landscape";
    media.alwaysUse24HourFormat = true;
    const Map full = media.toMap();
    EXPECT_EQ(full.get("padding"), map({{"top", 1.0}, {"right", 2.0}, {"bottom", 3.0}, {"left", 4.0}}));
    EXPECT_EQ(full.get("view_padding").map().get("top"), Value(5.0));
    EXPECT_EQ(full.get("view_insets").map().get("bottom"), Value(300.0));
    EXPECT_EQ(full.get("device_pixel_ratio"), Value(2.0));
    EXPECT_EQ(full.get("orientation"), Value("landscape"));
    EXPECT_EQ(full.get("always_use_24_hour_format"), Value(true));
}

TEST(OutgoingBodyTest, PageMediaComparesByValue) {
    // Each lambda changes one field: a change must break equality with the default, and the same
    // change made twice must compare equal, so == covers every field.
    EXPECT_EQ(PageMediaData{}, PageMediaData{});
    const std::function<void(PageMediaData&)> changes[] = {
        [](PageMediaData& m) { m.padding.left = 1; },
        [](PageMediaData& m) { m.viewPadding.top = 1; },
        [](PageMediaData& m) { m.viewInsets.bottom = 1; },
        [](PageMediaData& m) { m.devicePixelRatio = 1.5; },
        [](PageMediaData& m) { m.orientation = "landscape"; },
        [](PageMediaData& m) { m.alwaysUse24HourFormat = true; },
    };
    for (size_t i = 0; i < std::size(changes); ++i) {
        PageMediaData changed;
        changes[i](changed);
        EXPECT_NE(changed, PageMediaData{}) << i;
        PageMediaData same;
        changes[i](same);
        EXPECT_EQ(changed, same) << i;
    }
}

// ---------------------------------------------------------------------------
// Bodies the client receives

const Map kRegisterResponse =
    map({{"session_id", "s1"}, {"page_patch", map({{"", map({{"t", "page"}})}})}, {"error", nullptr}})
        .map();
// The patch is a list holding one operation list.
const Map kPatchControl = map({{"id", 3}, {"patch", List{Value(List{0, 0, "x"})}}}).map();
// timeout is given in whole seconds, 5 here.
const Map kInvokeMethod = map({{"control_id", 4},
                               {"call_id", "c1"},
                               {"name", "focus"},
                               {"args", map({{"a", 1}})},
                               {"timeout", 5}})
                              .map();
const Map kSessionCrashed = map({{"message", "Traceback..."}}).map();
const Map kPythonOutput = map({{"text", "hello\n"}, {"is_stderr", true}}).map();

TEST(IncomingBodyTest, ReadsEveryField) {
    const auto reg = RegisterClientResponseBody::fromJson(kRegisterResponse);
    EXPECT_EQ(reg.sessionId, Value("s1"));
    EXPECT_EQ(Value(reg.pagePatch), kRegisterResponse.get("page_patch"));
    EXPECT_TRUE(reg.error.isNil());

    const auto patch = PatchControlRequestBody::fromJson(kPatchControl);
    EXPECT_EQ(patch.id, 3);
    EXPECT_EQ(Value(patch.patch), Value(List{Value(List{0, 0, "x"})}));

    const auto invoke = InvokeMethodRequestBody::fromJson(kInvokeMethod);
    EXPECT_EQ(invoke.controlId, 4);
    EXPECT_EQ(invoke.callId, "c1");
    EXPECT_EQ(invoke.name, "focus");
    EXPECT_EQ(invoke.args, map({{"a", 1}}));
    // 5 seconds becomes 5'000'000 microseconds.
    EXPECT_EQ(invoke.timeout, Duration{5'000'000});

    EXPECT_EQ(SessionCrashedBody::fromJson(kSessionCrashed).message, "Traceback...");

    const auto output = PythonOutputBody::fromJson(kPythonOutput);
    EXPECT_EQ(output.text, "hello\n");
    EXPECT_TRUE(output.isStderr);
}

TEST(IncomingBodyTest, RegisterResponseAcceptedUnlessErrorHasText) {
    // An empty error text still counts as accepted, and only a non-empty text refuses.
    const std::pair<Value, bool> cases[] = {
        {Value(), true}, {Value(""), true}, {Value("Session expired"), false}};
    for (const auto& [error, accepted] : cases) {
        const auto body = RegisterClientResponseBody::fromJson(with(kRegisterResponse, "error", error));
        EXPECT_EQ(body.accepted(), accepted) << error.toString();
    }
    // A nil session id is allowed.
    const auto anonymous =
        RegisterClientResponseBody::fromJson(with(kRegisterResponse, "session_id", Value()));
    EXPECT_TRUE(anonymous.sessionId.isNil());
}

TEST(IncomingBodyTest, OptionalFieldsDefault) {
    // A missing args reads as nil, and a missing timeout defaults to 10 seconds.
    const auto invoke = InvokeMethodRequestBody::fromJson(without(without(kInvokeMethod, "args"), "timeout"));
    EXPECT_TRUE(invoke.args.isNil());
    EXPECT_EQ(invoke.timeout, Duration{10'000'000});

    // is_stderr missing or nil both read as false.
    for (const Map& m : {without(kPythonOutput, "is_stderr"), with(kPythonOutput, "is_stderr", Value())})
        EXPECT_FALSE(PythonOutputBody::fromJson(m).isStderr);
}

TEST(IncomingBodyTest, TimeoutIsWholeSeconds) {
    // Seconds are multiplied by 1'000'000; 100'000 s gives 1e11 µs, beyond 2^32, so truncation to
    // 32 bits would show.
    const std::pair<int64_t, int64_t> cases[] = {
        {0, 0},
        {1, 1'000'000},
        // More microseconds than 32 bits hold.
        {100'000, 100'000'000'000},
    };
    for (const auto& [seconds, micros] : cases) {
        const auto body = InvokeMethodRequestBody::fromJson(with(kInvokeMethod, "timeout", seconds));
        EXPECT_EQ(body.timeout.microseconds, micros) << seconds;
    }
}

TEST(IncomingBodyTest, ArgsOfAnyKind) {
    // args is stored as given, whatever its kind.
    const Value cases[] = {Value(), Value("text"), Value(List{1, 2}), map({{"k", List{}}}), Value(1.5)};
    for (const auto& args : cases) {
        const auto body = InvokeMethodRequestBody::fromJson(with(kInvokeMethod, "args", args));
        EXPECT_EQ(body.args, args) << args.toString();
    }
}

TEST(IncomingBodyTest, ExtraKeysAreIgnored) {
    // An unknown key must not make any body's fromJson throw.
    const char* extra = "added_in_a_later_version";
    EXPECT_NO_THROW(RegisterClientResponseBody::fromJson(with(kRegisterResponse, extra, 1)));
    EXPECT_NO_THROW(PatchControlRequestBody::fromJson(with(kPatchControl, extra, 1)));
    EXPECT_NO_THROW(InvokeMethodRequestBody::fromJson(with(kInvokeMethod, extra, 1)));
    EXPECT_NO_THROW(SessionCrashedBody::fromJson(with(kSessionCrashed, extra, 1)));
    EXPECT_NO_THROW(PythonOutputBody::fromJson(with(kPythonOutput, extra, 1)));
}

// Pairs a description and an input with a parse function, so the bad cases of all five body types
// share one table.
struct BadBody {
    const char* what;
    void (*parse)(const Map&);
    Map input;
};

// Each wrapper drops the parsed body so that all of them fit the same void(const Map&) pointer
// type.
void parseRegister(const Map& m) { RegisterClientResponseBody::fromJson(m); }
void parsePatch(const Map& m) { PatchControlRequestBody::fromJson(m); }
void parseInvoke(const Map& m) { InvokeMethodRequestBody::fromJson(m); }
void parseCrashed(const Map& m) { SessionCrashedBody::fromJson(m); }
void parseOutput(const Map& m) { PythonOutputBody::fromJson(m); }

TEST(IncomingBodyTest, MissingOrWrongKindIsAnError) {
    // Each case changes one field of a valid body. Required fields refuse nil, page_patch must be
    // a map and patch a list, ids refuse text and 3.5, text refuses bytes, and is_stderr refuses
    // both "yes" and 1.
    const BadBody cases[] = {
        {"register: session_id int", parseRegister, with(kRegisterResponse, "session_id", 5)},
        {"register: page_patch missing", parseRegister, without(kRegisterResponse, "page_patch")},
        {"register: page_patch nil", parseRegister, with(kRegisterResponse, "page_patch", Value())},
        {"register: page_patch list", parseRegister, with(kRegisterResponse, "page_patch", List{})},
        {"register: error int", parseRegister, with(kRegisterResponse, "error", 1)},
        {"patch: id missing", parsePatch, without(kPatchControl, "id")},
        {"patch: id text", parsePatch, with(kPatchControl, "id", "3")},
        {"patch: id fractional", parsePatch, with(kPatchControl, "id", 3.5)},
        {"patch: patch missing", parsePatch, without(kPatchControl, "patch")},
        {"patch: patch nil", parsePatch, with(kPatchControl, "patch", Value())},
        {"patch: patch map", parsePatch, with(kPatchControl, "patch", Map{})},
        {"invoke: control_id missing", parseInvoke, without(kInvokeMethod, "control_id")},
        {"invoke: control_id text", parseInvoke, with(kInvokeMethod, "control_id", "4")},
        {"invoke: call_id missing", parseInvoke, without(kInvokeMethod, "call_id")},
        {"invoke: call_id int", parseInvoke, with(kInvokeMethod, "call_id", 1)},
        {"invoke: name missing", parseInvoke, without(kInvokeMethod, "name")},
        {"invoke: name nil", parseInvoke, with(kInvokeMethod, "name", Value())},
        {"invoke: timeout nil", parseInvoke, with(kInvokeMethod, "timeout", Value())},
        {"invoke: timeout text", parseInvoke, with(kInvokeMethod, "timeout", "5")},
        {"crashed: message missing", parseCrashed, Map{}},
        {"crashed: message nil", parseCrashed, with(kSessionCrashed, "message", Value())},
        {"crashed: message int", parseCrashed, with(kSessionCrashed, "message", 1)},
        {"output: text missing", parseOutput, without(kPythonOutput, "text")},
        {"output: text bytes", parseOutput,
         with(kPythonOutput, "text", Value::bytes(std::vector<uint8_t>{'h', 'i'}))},
        {"output: is_stderr text", parseOutput, with(kPythonOutput, "is_stderr", "yes")},
        {"output: is_stderr int", parseOutput, with(kPythonOutput, "is_stderr", 1)},
    };
    for (const auto& c : cases) EXPECT_THROW(c.parse(c.input), ZunaError) << c.what;
}

// ---------------------------------------------------------------------------
// Through the wire

Map throughTheWire(const Map& body) {
    // Encodes to msgpack and decodes again. If the result is not a map it records a failure and
    // returns an empty map, so the test can go on.
    const Value decoded = decodeMsgpack(encodeMsgpack(Value(body)));
    EXPECT_TRUE(decoded.isMap());
    return decoded.isMap() ? decoded.map() : Map{};
}

TEST(WireTest, ExtensionValuesKeepTheirKindInsideBodies) {
    // One value of each extension kind: DateTime, TimeOfDay and Duration.
    const Value values[] = {
        Value(DateTime{1704164645123456}),  // 2024-01-02T03:04:05.123456Z
        Value(TimeOfDay{23, 7}),
        Value(Duration{-1'500'000}),
    };
    for (const Value& v : values) {
        // Wrapping the value in a list inside a map checks that extension kinds survive at depth.
        const Value nested = map({{"deep", List{v}}});
        const std::string what = v.toString();

        // Both incoming bodies read their field back from the decoded map.
        const auto invoke =
            InvokeMethodRequestBody::fromJson(throughTheWire(with(kInvokeMethod, "args", nested)));
        EXPECT_EQ(invoke.args, nested) << what;

        const auto reg = RegisterClientResponseBody::fromJson(
            throughTheWire(with(kRegisterResponse, "page_patch", nested)));
        EXPECT_EQ(Value(reg.pagePatch), nested) << what;

        // Outgoing bodies travel as whole message packets.
        const Packet event = encodeMessagePacket(
            Message{MessageAction::controlEvent, ControlEventBody{1, "change", nested}.toMap()});
        // std::get throws if the decoded packet is not a Message.
        const auto eventBack = std::get<Message>(decodePacket(event));
        EXPECT_EQ(eventBack.body.get("data"), nested) << what;

        const Packet update = encodeMessagePacket(
            Message{MessageAction::updateControl, UpdateControlBody{1, nested.map()}.toMap()});
        const auto updateBack = std::get<Message>(decodePacket(update));
        EXPECT_EQ(updateBack.body.get("props"), nested) << what;
    }
}

TEST(PageNameTest, FirstTwoPathSegments) {
    // The name is the first two path segments at most. Trailing slashes, a query, the host and the
    // port are ignored, and a URL with no path segments gives empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"http://host/apps/shop/main/", "apps/shop"},
        {"http://host/apps/shop/", "apps/shop"},
        {"http://host/apps/shop", "apps/shop"},
        {"http://host/app/", "app"},
        {"tcp://127.0.0.1:8550/app", "app"},
        {"https://example.com:8443/a/b/c/d", "a/b"},
        {"http://host/", ""},
        {"http://host", ""},
        {"inproc://5", ""},
        {"http://host/apps/shop?tab=2", "apps/shop"},
    };
    for (const auto& [url, name] : cases) EXPECT_EQ(pageNameFromUrl(url), name) << url;
}

}  // namespace
}  // namespace zuna
