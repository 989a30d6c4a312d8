// The real client session against the real Python framework, in a process of
// its own, over TCP, a Unix-domain socket and WebSocket on this machine.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <qcoro/qcorotask.h>

#include "support/log_capture.h"
#include "support/python_program.h"
#include "startup/boot_status.h"
#include "support/run_loop.h"
#include "support/tree_search.h"
#include "utils/debug_log.h"
#include "utils/error.h"
#include "zuna_backend.h"

namespace zuna {
namespace {

using test::PythonProgram;
using test::findByKey;
using test::runUntil;
using Transport = PythonProgram::Transport;


// A missing control reads as "<missing>", so a failed lookup shows in the assertion message
// instead of matching an empty value.
std::string textOf(const ControlPtr& control) {
    return control ? control->get<std::string>("value", "") : "<missing>";
}

// Each test gets a fresh Python program and a fresh client session, and runs once per transport.
class EndToEndTest : public testing::TestWithParam<Transport> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Starts the shop program on the first address, then points the session at the program's
        // page URL.
        program = std::make_unique<PythonProgram>(PythonProgram::repositoryPath("tests/e2e/programs/shop.py"), GetParam(), firstAddress());
        ASSERT_TRUE(program->start()) << program->output().toStdString();
        ZunaBackendOptions options;
        options.pageUri = program->pageUrl();
        session = std::make_unique<ZunaBackend>(std::move(options));
    }

    void TearDown() override {
        // The session is destroyed first, while the program it is connected to still runs.
        session.reset();
        program.reset();
    }

    QString firstAddress() const {
        // A Unix socket gets a path in the temporary directory. TCP and WebSocket use port 0,
        // which leaves the choice of port to the system.
        return GetParam() == Transport::uds ? dir.filePath("shop.sock") : "127.0.0.1:0";
    }

    // The address the program listens on, to start it again at the same place.
    QString sameAddress() const {
        // The listen address carries a scheme and, for WebSocket, a /ws path. Both are stripped to
        // get back the form that firstAddress gives.
        QString address = program->listenAddress();
        address.remove("tcp://").remove("ws://").remove("/ws");
        return address;
    }

    void reportSizeAndRoute() {
        // The first test checks that the width of 800 reported here reaches the program with the
        // registration.
        session->updatePageSize({800, 600});
        session->onRouteUpdated("/");
    }

    bool registered() {
        // Done once the session has stopped loading and the page holds the misbehave control,
        // allowing ten seconds.
        return runUntil([&] { return !session->isLoading() && byKey("misbehave"); },
                        std::chrono::seconds(10));
    }

    ControlPtr byKey(const std::string& key) { return findByKey(Value(session->page()), key); }

    bool resultBecomes(const std::string& text) {
        return runUntil([&] { return textOf(byKey("result")) == text; }, std::chrono::seconds(10));
    }

    test::LogCapture capture;  // first: the session still logs while it goes
    QTemporaryDir dir;
    std::unique_ptr<PythonProgram> program;
    std::unique_ptr<ZunaBackend> session;
};

TEST_P(EndToEndTest, RegistersAndMergesThePage) {
    reportSizeAndRoute();
    ASSERT_TRUE(registered()) << program->output().toStdString();
    EXPECT_TRUE(session->bootStatus().value().ready);
    const ControlPtr field = byKey("field");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->type(), "TextField");
    EXPECT_EQ(textOf(byKey("target")), "target");
    EXPECT_EQ(session->page()->property("views").list().size(), 1u);
    // The Python program got the page's size with the registration.
    EXPECT_EQ(session->page()->property("width"), Value(800.0));
}

TEST_P(EndToEndTest, EventsRaisedWhileRegisteringArriveAfterTheReplyInOrder) {
    reportSizeAndRoute();
    // These events are sent before registered() is awaited, so they are raised while the session
    // is still registering.
    session->triggerControlEventById(1, "view_pop", Value(1));
    session->triggerControlEventById(1, "keyboard_event", Value(2));
    session->triggerControlEventById(1, "app_lifecycle_state_change", Value(3));
    ASSERT_TRUE(registered()) << program->output().toStdString();
    EXPECT_TRUE(runUntil([&] {
        return textOf(byKey("log")) == "view_pop:1,keyboard_event:2,app_lifecycle_state_change:3";
    }))
        << textOf(byKey("log"));
}

TEST_P(EndToEndTest, WriteBackReachesThePythonObjectBeforeTheHandlerRuns) {
    reportSizeAndRoute();
    ASSERT_TRUE(registered()) << program->output().toStdString();
    // The value changes on the client side only. The handler's result then shows that it reached
    // the Python object first.
    byKey("field")->updateProperties(Map{{"value", "42 apples"}});
    byKey("submit")->triggerEvent("click");
    EXPECT_TRUE(resultBecomes("submitted 42 apples")) << textOf(byKey("result"));
}

TEST_P(EndToEndTest, MethodCallsReturnResultsAndErrors) {
    reportSizeAndRoute();
    ASSERT_TRUE(registered()) << program->output().toStdString();
    // The listener answers measure with a fixed width and echoes n from the arguments. Any other
    // name throws, and that message reaches Python as an Exception.
    byKey("target")->addInvokeMethodListener([](std::string name, Value args) -> QCoro::Task<Value> {
        if (name != "measure") throw ZunaError("Unknown Text method: " + name);
        co_return Value(Map{{"width", 120}, {"n", args.map().get("n")}});
    });
    const ControlPtr call = byKey("call");
    call->triggerEvent("click", Value(Map{{"name", "measure"}, {"timeout", 10}}));
    // The result shows the returned map in Python's dict notation, with n echoed back as 1.
    EXPECT_TRUE(resultBecomes("ok {'width': 120, 'n': 1}")) << textOf(byKey("result"));
    call->triggerEvent("click", Value(Map{{"name", "explode"}, {"timeout", 10}}));
    EXPECT_TRUE(resultBecomes("error Exception: Unknown Text method: explode"))
        << textOf(byKey("result"));
}

TEST_P(EndToEndTest, MethodCallWithoutAListenerTimesOut) {
    reportSizeAndRoute();
    ASSERT_TRUE(registered()) << program->output().toStdString();
    const int64_t target = byKey("target")->id();
    // With no listener and a timeout of 0, the call fails at once with a timeout naming the
    // target's id.
    byKey("call")->triggerEvent("click", Value(Map{{"name", "focus"}, {"timeout", 0}}));
    EXPECT_TRUE(resultBecomes(
        "error TimeoutException after 0:00:00.000000: Timeout waiting for invoke method listener "
        "for Text(" + std::to_string(target) + ").focus"))
        << textOf(byKey("result"));
}

TEST_P(EndToEndTest, UnknownIdsAndMalformedPacketsAreDroppedAndTheSessionGoesOn) {
    reportSizeAndRoute();
    ASSERT_TRUE(registered()) << program->output().toStdString();
    // The test expects the malformed packet to be logged and dropped, the session to stay out of
    // loading, and the program to answer "still here".
    byKey("misbehave")->triggerEvent("click");
    EXPECT_TRUE(resultBecomes("still here")) << textOf(byKey("result"));
    EXPECT_TRUE(capture.hasLine("Dropping a message that could not be handled: Invalid MessagePack format"));
    EXPECT_FALSE(session->isLoading());
}

TEST_P(EndToEndTest, ReconnectsAndRegistersAgainWhenTheProgramRestarts) {
    reportSizeAndRoute();
    ASSERT_TRUE(registered()) << program->output().toStdString();
    // A weak pointer, so the test can check whether the old control is still alive after
    // registration happens again.
    const std::weak_ptr<Control> before = byKey("submit");
    // The address is read before the kill, because the new program must listen where the session
    // reconnects.
    const QString address = sameAddress();

    program->kill();
    // Losing the program puts the session back into loading.
    ASSERT_TRUE(runUntil([&] { return session->isLoading(); }));
    program = std::make_unique<PythonProgram>(PythonProgram::repositoryPath("tests/e2e/programs/shop.py"), GetParam(), address);
    ASSERT_TRUE(program->start()) << program->output().toStdString();
    ASSERT_TRUE(registered()) << program->output().toStdString();
    EXPECT_TRUE(before.expired());  // the new session's page replaced the old controls

    // Local peers keep a constant delay: 400 ms over TCP, 200 ms over a Unix
    // socket, 500 ms over WebSocket.
    const std::string expected = GetParam() == Transport::tcp   ? "Reconnect in 400 milliseconds"
                                 : GetParam() == Transport::uds ? "Reconnect in 200 milliseconds"
                                                                : "Reconnect in 500 milliseconds";
    // Every reconnect line must name the delay for this transport, and at least one such line must
    // appear.
    int reconnects = 0;
    for (const auto& line : capture.lines()) {
        if (!line.starts_with("Reconnect in ")) continue;
        ++reconnects;
        EXPECT_EQ(line, expected);
    }
    EXPECT_GE(reconnects, 1);
}

INSTANTIATE_TEST_SUITE_P(Transports, EndToEndTest,
                         testing::Values(Transport::tcp, Transport::uds, Transport::ws),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Transport::tcp:
                                     return "Tcp";
                                 case Transport::uds:
                                     return "UnixSocket";
                                 case Transport::ws:
                                     return "WebSocket";
                             }
                             // Reached only for a value outside the enum, so that every path
                             // returns a name.
                             return "Unknown";
                         });

}  // namespace
}  // namespace zuna
