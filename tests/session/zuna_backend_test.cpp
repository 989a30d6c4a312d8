/*
 * Drives ZunaBackend against ScriptedChannel. The fixture starts a session whose channel builder
 * records each channel it makes. register_ brings the session up to its registration, and tests
 * then feed messages and check what was sent, what was logged, and the session's state.
 * MethodCallTest adds a registered session with a Text control 3, for control method calls.
 */
#include "zuna_backend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <qcoro/qcorotask.h>
#include <qcoro/qcorotimer.h>
#include <regex>

#include "scripted_channel.h"
#include "startup/boot_status.h"
#include "transport/byte_stream.h"
#include "support/literal.h"
#include "support/log_capture.h"
#include "support/run_loop.h"
#include "utils/debug_log.h"
#include "utils/error.h"
#include "zuna_app_errors_handler.h"

namespace zuna {
namespace {

using test::lit;
using test::runUntil;
using test::ScriptedChannel;

class ZunaBackendTest : public testing::Test {
protected:

    void start(ZunaBackendOptions options = {}) {
        // The registration test expects page_name "apps/shop" from this default URI.
        if (options.pageUri.isEmpty()) options.pageUri = "tcp://127.0.0.1:8550/apps/shop/main/";
        // The builder runs once per connection attempt, so channels grows on every reconnect and
        // channel() always means the newest.
        options.channelBuilder = [this](auto onDisconnect, auto onPacket) {
            // script is copied when the channel is built, so tests set it before start.
            auto channel = std::make_unique<ScriptedChannel>(script, onDisconnect, onPacket);
            channels.push_back(channel.get());
            return channel;
        };
        session = std::make_unique<ZunaBackend>(std::move(options));
    }

    // Size and route reported, registration sent; answers it when asked.
    void register_(bool answer = true) {
        // Registration is sent only after the first size report, so the size goes before the
        // route.
        session->updatePageSize({800, 600});
        session->onRouteUpdated("/");
        // runUntil spins the event loop until the registration packet leaves or the wait gives up.
        ASSERT_TRUE(runUntil([&] { return !channels.empty() && !channel().sent.empty(); }));
        if (answer) {
            channel().receive(MessageAction::registerClient,
                              R"({"session_id": null, "page_patch": {"title": "Shop"}, "error": null})");
        }
    }

    ScriptedChannel& channel() { return *channels.back(); }

    std::vector<Message> sentOf(MessageAction action) {
        std::vector<Message> out;
        for (auto& m : channel().messages()) {
            if (m.action == action) out.push_back(m);
        }
        return out;
    }

    bool logged(const std::string& line) { return capture.hasLine(line); }

    test::LogCapture capture;  // first: the session still logs while it goes
    ScriptedChannel::Script script;
    // Not owned: the session holds the channels.
    std::vector<ScriptedChannel*> channels;
    std::unique_ptr<ZunaBackend> session;
};

TEST_F(ZunaBackendTest, PageAndWindowControlsExistFromTheStart) {
    start();
    EXPECT_EQ(session->page()->id(), 1);
    EXPECT_EQ(session->controlIndex().get(2)->type(), "Window");
    EXPECT_EQ(session->page()->property("multi_view"), Value(false));
    EXPECT_TRUE(session->isLoading());
}

TEST_F(ZunaBackendTest, RegistersAfterTheFirstSizeWithTheFirstRoute) {
    start();
    session->onRouteUpdated("/orders");
    test::runFor(std::chrono::milliseconds(20));
    // No channel is even built before the first size report.
    EXPECT_TRUE(channels.empty());  // waits for the first size
    session->updatePageSize({800, 600});
    ASSERT_TRUE(runUntil([&] { return !channels.empty() && !channel().sent.empty(); }));

    const auto registrations = sentOf(MessageAction::registerClient);
    ASSERT_EQ(registrations.size(), 1u);
    const Map& body = registrations[0].body;
    EXPECT_TRUE(body.get("session_id").isNil());
    EXPECT_EQ(body.get("page_name"), Value("apps/shop"));
    const Map& page = body.get("page").map();
    std::vector<std::string> keys;
    for (const auto& [k, v] : page) keys.push_back(k.toString());
    // The page map keeps insertion order, so the exact key order is part of the check.
    EXPECT_EQ(keys, (std::vector<std::string>{"route", "pwa", "web", "debug", "wasm", "test",
                                              "multi_view", "pyodide", "platform_brightness",
                                              "width", "height", "platform", "window", "media"}));
    EXPECT_EQ(page.get("route"), Value("/orders"));
    EXPECT_EQ(page.get("width"), Value(800.0));
    EXPECT_EQ(page.get("platform"), Value("linux"));  // the machine it runs on
    EXPECT_TRUE(page.get("window").isMap());
    // The window reports width 0.0 because nothing has sized it yet.
    EXPECT_EQ(page.get("window").map().get("width"), Value(0.0));
}

TEST_F(ZunaBackendTest, EventsRaisedBeforeTheReplyFollowItInOrder) {
    start();
    register_(false);
    session->triggerControlEventById(1, "first", Value(1));
    session->page()->updateProperties(Map{{"value", "x"}});
    session->triggerControlEventById(1, "second", Value());
    // Events and updates raised before the reply are queued, not sent.
    EXPECT_EQ(channel().messages().size(), 1u);  // only the registration so far

    channel().receive(MessageAction::registerClient,
                      R"({"page_patch": {"title": "Shop", "controls": [{"_c": "Text", "_i": 3}]}})");
    // Queued: the first size report's two updates, then the three above.
    const auto messages = channel().messages();
    // Index 0 is the registration and 1–2 are the size updates, so "first" is at 3, its property
    // update at 4, and "second" at 5.
    ASSERT_EQ(messages.size(), 6u);
    EXPECT_EQ(messages[3].action, MessageAction::controlEvent);
    EXPECT_EQ(messages[3].body.get("name"), Value("first"));
    EXPECT_EQ(messages[4].action, MessageAction::updateControl);
    EXPECT_EQ(messages[5].body.get("name"), Value("second"));
    EXPECT_FALSE(session->isLoading());
    EXPECT_EQ(session->page()->property("title"), Value("Shop"));
    // Controls in the reply's page patch become children of the page.
    EXPECT_EQ(session->controlIndex().get(3)->parent(), session->page());
    EXPECT_TRUE(session->bootStatus().value().ready);
    // 5 queued = the two size updates plus the three messages raised after registering.
    EXPECT_TRUE(logged("Send queue: 5"));
}

TEST_F(ZunaBackendTest, RefusedRegistrationShowsTheReasonAndKeepsTheQueue) {
    start();
    register_(false);
    session->triggerControlEventById(1, "click", Value());
    // The first line of the error is the message and the rest is the details, joined by a blank
    // line; see FormatAppErrorMessage below.
    channel().receive(MessageAction::registerClient,
                      R"({"page_patch": {}, "error": "Too many sessions\nTry later"})");
    EXPECT_FALSE(session->isLoading());
    const BootStatus status = session->bootStatus().value();
    EXPECT_FALSE(status.ready);
    EXPECT_EQ(status.message,
              "The application encountered an error: Too many sessions\n\nTry later");
    // A refused registration keeps the click queued; only the registration went out.
    EXPECT_EQ(channel().messages().size(), 1u);
}

TEST_F(ZunaBackendTest, SizeReportsUpdateThePageAndWindowAndLaterOnesRaiseResize) {
    start();
    register_();
    // Subscribing the window to on_event makes the resize also send its "resized" event.
    session->controlIndex().get(2)->properties().set("on_event", true);
    session->updatePageSize({1024, 768});
    const auto events = sentOf(MessageAction::controlEvent);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(Value(events[0].body),
              lit(R"({"target": 1, "name": "resize", "data": {"width": 1024.0, "height": 768.0}})"));
    EXPECT_EQ(Value(events[1].body),
              lit(R"({"target": 2, "name": "event", "data": {"type": "resized"}})"));
    const auto updates = sentOf(MessageAction::updateControl);
    // The last two updates are the page's new size and then the window's (id 2).
    ASSERT_GE(updates.size(), 2u);
    // The first size report (before registration) raised no resize event.
    EXPECT_EQ(updates[updates.size() - 2].body.get("props"),
              lit(R"({"width": 1024.0, "height": 768.0})"));
    EXPECT_EQ(updates.back().body.get("id"), Value(2));
    EXPECT_EQ(session->page()->property("width"), Value(1024.0));
}

TEST_F(ZunaBackendTest, RouteChangesAfterTheFirstAreSentAsUpdateAndEvent) {
    start();
    register_();
    session->onRouteUpdated("/cart");
    const auto messages = channel().messages();
    ASSERT_GE(messages.size(), 3u);
    // A later route goes out as a property update followed by a route_change event.
    EXPECT_EQ(Value(messages[messages.size() - 2].body), lit(R"({"id": 1, "props": {"route": "/cart"}})"));
    EXPECT_EQ(Value(messages.back().body),
              lit(R"({"target": 1, "name": "route_change", "data": {"route": "/cart"}})"));
}

TEST_F(ZunaBackendTest, PatchesGoToTheNamedControlAndUnknownIdsAreIgnored) {
    start();
    register_();
    // Adding control 7 under the page lets the third patch address it by id; the patch for id 99
    // names no control and is ignored without failing.
    channel().receive(MessageAction::patchControl,
                      R"({"id": 1, "patch": [[0], [0, 0, "content", {"_c": "Text", "_i": 7}]]})");
    channel().receive(MessageAction::patchControl, R"({"id": 99, "patch": [[0], [0, 0, "a", 1]]})");
    channel().receive(MessageAction::patchControl, R"({"id": 7, "patch": [[0], [0, 0, "value", "v"]]})");
    EXPECT_EQ(session->controlIndex().get(7)->property("value"), Value("v"));
}

TEST_F(ZunaBackendTest, BadPacketsAreDroppedAndTheSessionGoesOn) {
    start();
    register_();
    // Each of the next four messages is unusable in its own way and is dropped. The last patch
    // still applies, and the channel stays connected.
    channel().receiveRaw(QByteArray("\x00\xc1", 2));
    channel().receiveRaw(QByteArray("\x00\x92\x09\x80", 4));  // unknown action
    channel().receive(MessageAction::patchControl, R"({"id": "1", "patch": []})");
    channel().receive(MessageAction::patchControl, R"({"id": 1, "patch": [[0], [9]]})");
    channel().receive(MessageAction::patchControl, R"({"id": 1, "patch": [[0], [0, 0, "ok", true]]})");
    EXPECT_EQ(session->page()->property("ok"), Value(true));
    EXPECT_TRUE(channel().connected);
}

TEST_F(ZunaBackendTest, SessionCrashShowsItsMessage) {
    start();
    register_();
    channel().receive(MessageAction::sessionCrashed, R"({"message": "Traceback: boom"})");
    EXPECT_EQ(session->bootStatus().value().message,
              "The application encountered an error: Traceback: boom");
}

TEST_F(ZunaBackendTest, PythonOutputIsPrintedWithoutItsLineBreak) {
    start();
    register_();
    // pythonOutput is printed to stdout even for stderr text, with a "[stderr] " prefix and the
    // text's own trailing line break replaced by one line end.
    testing::internal::CaptureStdout();
    channel().receive(MessageAction::pythonOutput, R"({"text": "hello\n"})");
    channel().receive(MessageAction::pythonOutput, R"({"text": "oops\n", "is_stderr": true})");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "hello\n[stderr] oops\n");
}

TEST_F(ZunaBackendTest, WriteBackMergesAndTellsThePythonProgramUnlessLocal) {
    start();
    register_();
    channel().receive(MessageAction::patchControl,
                      R"({"id": 1, "patch": [[0], [0, 0, "content", {"_c": "Checkbox", "_i": 4}]]})");
    const ControlPtr box = session->controlIndex().get(4);
    // updateProperties sends by default; passing false applies the change locally only, so the
    // last update sent is still the value.
    box->updateProperties(Map{{"value", true}});
    box->updateProperties(Map{{"local", 1}}, false);
    EXPECT_EQ(box->property("value"), Value(true));
    EXPECT_EQ(box->property("local"), Value(1));
    const auto updates = sentOf(MessageAction::updateControl);
    EXPECT_EQ(Value(updates.back().body), lit(R"({"id": 4, "props": {"value": true}})"));

    // An event is sent only once its on_ property is set, and it is logged as
    // Type(id).on_name(data).
    box->triggerEvent("change", Value(true));  // not subscribed: nothing sent
    box->properties().set("on_change", true);
    box->triggerEvent("change", Value(true));
    const auto events = sentOf(MessageAction::controlEvent);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(Value(events[0].body), lit(R"({"target": 4, "name": "change", "data": true})"));
    EXPECT_TRUE(logged("Checkbox(4).on_change(true)"));
}

class MethodCallTest : public ZunaBackendTest {
protected:
    void SetUp() override {
        start();
        register_();
        channel().receive(MessageAction::patchControl,
                          R"({"id": 1, "patch": [[0], [0, 0, "content", {"_c": "Text", "_i": 3}]]})");
    }

    // Builds the invokeControlMethod body by hand. timeout is in seconds: 1 shows as
    // "0:00:01.000000" in the error.
    void call(const std::string& callId, const std::string& name, int timeout = 10,
              int64_t id = 3) {
        const std::string body = R"({"control_id": )" + std::to_string(id) + R"(, "call_id": ")" +
                                 callId + R"(", "name": ")" + name + R"(", "args": {"x": 1}, "timeout": )" +
                                 std::to_string(timeout) + "}";
        channel().receive(MessageAction::invokeControlMethod, body.c_str());
    }

    // Keyed by call_id, so a repeated id keeps only its last reply.
    std::map<std::string, Value> replies() {
        std::map<std::string, Value> out;
        for (const auto& m : sentOf(MessageAction::invokeControlMethod)) {
            out[std::string(m.body.get("call_id").text())] = Value(m.body);
        }
        return out;
    }

    std::vector<std::string> replyOrder() {
        std::vector<std::string> out;
        for (const auto& m : sentOf(MessageAction::invokeControlMethod)) {
            out.emplace_back(m.body.get("call_id").text());
        }
        return out;
    }

    ControlPtr text() { return session->controlIndex().get(3); }
};

TEST_F(MethodCallTest, UnknownControlIsAnsweredWithAnError) {
    // No control has id 42, so the reply names the method and id and carries a null result.
    call("c1", "focus", 10, 42);
    ASSERT_TRUE(runUntil([&] { return replies().count("c1"); }));
    EXPECT_EQ(replies()["c1"], lit(R"({"control_id": 42, "call_id": "c1", "result": null,
        "error": "Calling focus method of inexistent control: 42"})"));
}

TEST_F(MethodCallTest, ListenerResultsAndFailures) {
    text()->addInvokeMethodListener([](std::string name, Value args) -> QCoro::Task<Value> {
        // A thrown ZunaError is answered as "Exception: " plus its text, with a null result.
        if (name == "fail") throw ZunaError("Unknown Text method: fail");
        co_return Value(Map{{"got", args}});
    });
    call("ok", "measure");
    call("bad", "fail");
    ASSERT_TRUE(runUntil([&] { return replies().size() == 2; }));
    EXPECT_EQ(replies()["ok"].map().get("result"), lit(R"({"got": {"x": 1}})"));
    EXPECT_TRUE(replies()["ok"].map().get("error").isNil());
    EXPECT_EQ(replies()["bad"].map().get("error"), Value("Exception: Unknown Text method: fail"));
    EXPECT_TRUE(replies()["bad"].map().get("result").isNil());

    // A second listener turns the result into the list of both, in order.
    text()->addInvokeMethodListener([](std::string, Value) -> QCoro::Task<Value> { co_return 2; });
    call("two", "measure");
    ASSERT_TRUE(runUntil([&] { return replies().count("two"); }));
    EXPECT_EQ(replies()["two"].map().get("result"), lit(R"([{"got": {"x": 1}}, 2])"));
}

TEST_F(MethodCallTest, ACallWaitsForTheFirstListenerOrTimesOut) {
    call("waits", "focus");
    // Timeout 0 fails at once, while "waits" with 10 s is answered as soon as the first listener
    // is added.
    call("never", "focus", 0);
    ASSERT_TRUE(runUntil([&] { return replies().count("never"); }));
    EXPECT_EQ(replies()["never"].map().get("error"),
              Value("TimeoutException after 0:00:00.000000: Timeout waiting for invoke method "
                    "listener for Text(3).focus"));
    EXPECT_FALSE(replies().count("waits"));

    text()->addInvokeMethodListener([](std::string, Value) -> QCoro::Task<Value> { co_return "ok"; });
    ASSERT_TRUE(runUntil([&] { return replies().count("waits"); }));
    EXPECT_EQ(replies()["waits"].map().get("result"), Value("ok"));
}

TEST_F(MethodCallTest, TimeoutTextNamesTheTimeAllowed) {
    call("slow", "focus", 1);
    // The wait is extended to 5 s because the 1 s timeout has to run out first.
    ASSERT_TRUE(runUntil([&] { return replies().count("slow"); }, std::chrono::seconds(5)));
    EXPECT_EQ(replies()["slow"].map().get("error"),
              Value("TimeoutException after 0:00:01.000000: Timeout waiting for invoke method "
                    "listener for Text(3).focus"));
}

TEST_F(MethodCallTest, ConcurrentCallsAreAnsweredInCompletionOrder) {
    text()->addInvokeMethodListener([](std::string name, Value) -> QCoro::Task<Value> {
        // "slow" sleeps 100 ms, so "fast" finishes first and its reply goes out first although it
        // arrived second.
        if (name == "slow") co_await QCoro::sleepFor(std::chrono::milliseconds(100));
        co_return Value(name);
    });
    call("1", "slow");
    call("2", "fast");
    ASSERT_TRUE(runUntil([&] { return replies().size() == 2; }));
    EXPECT_EQ(replyOrder(), (std::vector<std::string>{"2", "1"}));
}

TEST_F(ZunaBackendTest, RemoteReconnectDelaysDoubleUntilTheTimeout) {
    auto errors = std::make_shared<ZunaAppErrorsHandler>();
    ZunaBackendOptions options;
    // Failures come at about 0, 50, 150 and 350 ms: the time-out falls between
    // the last two, leaving room for a slow machine and for coarse timers.
    options.reconnectTimeoutMs = 320;
    options.errorsHandler = errors;
    // Every connect fails; a non-local channel starts from the 50 ms default and doubles it (50,
    // 100, 200). The attempt near 350 ms passes the 320 ms time-out, so there is no fourth delay.
    script = {.failConnect = true, .local = false, .defaultIntervalMs = 50};
    start(std::move(options));
    session->updatePageSize({800, 600});
    session->onRouteUpdated("/");
    ASSERT_TRUE(runUntil([&] { return !errors->error().empty(); }));
    std::vector<std::string> delays;
    for (const auto& line : capture.lines()) {
        if (line.starts_with("Reconnect in ")) delays.push_back(line);
    }
    EXPECT_EQ(delays, (std::vector<std::string>{"Reconnect in 50 milliseconds",
                                                "Reconnect in 100 milliseconds",
                                                "Reconnect in 200 milliseconds"}));
    // The time-out reports the last connection error to both the handler and the session.
    EXPECT_EQ(errors->error(), "connection refused");
    EXPECT_EQ(session->error(), "connection refused");
}

TEST_F(ZunaBackendTest, LocalChannelsReconnectAtAConstantDelayAndRegisterAgain) {
    ZunaBackendOptions options;
    // A local channel retries at this fixed 10 ms delay instead of doubling.
    options.reconnectIntervalMs = 10;
    start(std::move(options));
    register_();
    for (int i = 0; i < 3; ++i) {
        const size_t before = channels.size();
        channel().dropConnection();
        EXPECT_TRUE(session->isLoading());
        EXPECT_EQ(session->error(), "Loading...");
        // Each drop builds a new channel, and its first message must be a fresh registration.
        ASSERT_TRUE(runUntil([&] { return channels.size() == before + 1 && !channel().sent.empty(); }));
        EXPECT_EQ(channel().messages().front().action, MessageAction::registerClient);
        channel().receive(MessageAction::registerClient, R"({"page_patch": {}})");
    }
    // Three drops give exactly three delay lines, all of 10 ms.
    EXPECT_EQ(std::count(capture.lines().begin(), capture.lines().end(), "Reconnect in 10 milliseconds"), 3);
    EXPECT_FALSE(session->isLoading());
}

TEST_F(ZunaBackendTest, DataChannelsRideTheProtocolChannelEvenWhileRegistering) {
    start();
    register_(false);  // still loading
    // Data channel ids start at 1 and count up per session.
    const auto channel1 = session->openDataChannel();
    const auto channel2 = session->openDataChannel();
    EXPECT_EQ(channel1->id(), 1);
    EXPECT_EQ(channel2->id(), 2);
    std::vector<QByteArray> received;
    channel2->messages().listen([&](const QByteArray& m) { received.push_back(m); });

    EXPECT_TRUE(channel2->send("ack"));
    // A sent frame is 5 header bytes followed by the payload: 5 + 3 = 8 bytes for "ack", written
    // even while registration is pending.
    EXPECT_EQ(channel().sent.back(), QByteArray("\x01\x02\x00\x00\x00" "ack", 8));

    channel().receiveRaw(QByteArray("\x01\x02\x00\x00\x00" "frame", 10));
    channel().receiveRaw(QByteArray("\x01\x09\x00\x00\x00" "nobody", 11));  // unknown id: dropped
    // After close, later frames for id 2 are not delivered and send returns false.
    channel2->close();
    channel().receiveRaw(QByteArray("\x01\x02\x00\x00\x00" "late", 9));
    EXPECT_EQ(received, std::vector<QByteArray>{QByteArray("frame")});
    EXPECT_FALSE(channel2->send("x"));
}

TEST_F(ZunaBackendTest, DisposedSessionNeitherSendsNorReconnects) {
    start();
    register_();
    ScriptedChannel& last = channel();
    // dispose disconnects the channel; a later drop must not build a new channel.
    session->dispose();
    EXPECT_FALSE(last.connected);
    last.dropConnection();
    test::runFor(std::chrono::milliseconds(20));
    EXPECT_EQ(channels.size(), 1u);
}

// The text's first line fills {message} and the rest fills {details}. Empty text gives an empty
// result, and {message} may appear more than once. With no details, the line breaks around the
// empty {details} and the trailing spaces go, as the fourth case shows.
TEST(FormatAppErrorMessage, FillsTheTemplate) {
    struct Case {
        std::optional<std::string> templ;
        std::string text, expected;
    };
    const Case cases[] = {
        {std::nullopt, "", ""},
        {std::nullopt, "Boom", "The application encountered an error: Boom"},
        {std::nullopt, "Boom\nat line 1\nat line 2",
         "The application encountered an error: Boom\n\nat line 1\nat line 2"},
        {std::string("Error: {message}\r\n\r\n{details} (see log)  "), "Boom", "Error: Boom (see log)"},
        {std::string("{message}|{message}|{details}"), "a\nb", "a|a|b"},
    };
    for (const auto& c : cases) {
        ZunaBackendOptions options;
        options.appErrorMessage = c.templ;
        ZunaBackend session(std::move(options));
        EXPECT_EQ(session.formatAppErrorMessage(c.text), c.expected) << c.text;
    }
}

}  // namespace
}  // namespace zuna
