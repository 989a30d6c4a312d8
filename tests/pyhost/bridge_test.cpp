// The bridge between a client's loop and the embedded interpreter, with the
// real interpreter and its threads.
#include "pyhost/bridge.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <vector>

#include "pyhost/interpreter.h"
#include "run_python.h"
#include "support/run_loop.h"
#include "transport/byte_stream.h"

namespace pyhost {
namespace {

using namespace std::chrono_literals;
using test::runPython;
using test::withPort;
using zuna::test::runUntil;

// Collects what an endpoint receives, checking it arrives on this thread.
struct Received {
    // Subscribes to the endpoint's messages: each data call records the message and whether it ran
    // on the constructing thread, and the end callback sets `ended`.
    explicit Received(zuna::BridgeEndpoint& endpoint) : endpoint(endpoint) {
        subscription = endpoint.messages().listen(
            [this](const QByteArray& m) {
                // Once a message arrives off the loop thread this stays false, even if later ones
                // arrive on it.
                onLoopThread = onLoopThread && QThread::currentThread() == loopThread;
                messages.push_back(m.toStdString());
            },
            {}, [this] { ended = true; });
    }
    // Declared after the endpoint, so gone before it closes.
    ~Received() { endpoint.messages().cancel(subscription); }
    // Runs the loop until `count` messages have arrived; returns false after 10 seconds without
    // them.
    bool waitFor(size_t count) {
        return runUntil([&] { return messages.size() >= count; }, 10s);
    }

    zuna::BridgeEndpoint& endpoint;
    zuna::ByteStream::Subscription subscription;
    // Captured at construction, so a Received must be built on the loop thread it checks against.
    QThread* loopThread = QThread::currentThread();
    std::vector<std::string> messages;
    bool onLoopThread = true;
    bool ended = false;
};

// A Python handler on `port` that answers every message on `port`.
const char* echo = R"(
import pyhost
def echo(data):
    pyhost.send(PORT, b"echo:" + data)
assert pyhost.set_handler(PORT, echo)
)";

// send returns false until Python sets a handler on that port, and each endpoint gets its own
// port.
TEST(BridgeTest, SendNeedsAPythonHandlerAndEchoesArriveInOrderOnTheLoop) {
    auto endpoint = createEndpoint();
    auto other = createEndpoint();
    EXPECT_NE(endpoint->port(), other->port());
    Received received(*endpoint);

    EXPECT_FALSE(endpoint->send("before any handler"));
    ASSERT_EQ(runPython(withPort(echo, endpoint->port())).error, std::nullopt);
    EXPECT_TRUE(isInitialized());

    // The caller may reuse its memory the moment send returns.
    char buffer[] = "1";
    // fromRawData does not copy, so still seeing "echo:1" after buffer[0] is overwritten shows
    // send took the bytes before returning.
    EXPECT_TRUE(endpoint->send(QByteArray::fromRawData(buffer, 1)));
    buffer[0] = 'X';
    for (const char* m : {"2", "3", "4"})
        EXPECT_TRUE(endpoint->send(m));
    // No handler was set on `other`'s port.
    EXPECT_FALSE(other->send("handlers are per port"));

    ASSERT_TRUE(received.waitFor(4));
    EXPECT_EQ(received.messages,
              (std::vector<std::string>{"echo:1", "echo:2", "echo:3", "echo:4"}));
    EXPECT_TRUE(received.onLoopThread);
}

// A Python thread sends 500 numbered messages, then a list of small integers ([104, 105] arrives
// as "hi"), then a memoryview; all 502 must arrive in order, and a send to an unknown port returns
// False in Python.
TEST(BridgeTest, PythonThreadsPostInOrderAsBytesOrSmallIntegers) {
    auto endpoint = createEndpoint();
    Received received(*endpoint);
    ASSERT_EQ(runPython(withPort(R"(
import pyhost, threading
def burst():
    for i in range(500):
        pyhost.send(PORT, b"%d" % i)
    pyhost.send(PORT, [104, 105])
    pyhost.send(PORT, memoryview(b"view"))
threading.Thread(target=burst).start()
assert not pyhost.send(123456789, b"no such port")
)",
                                 endpoint->port()))
                  .error,
              std::nullopt);
    ASSERT_TRUE(received.waitFor(502));
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(received.messages[i], std::to_string(i));
    EXPECT_EQ(received.messages[500], "hi");
    EXPECT_EQ(received.messages[501], "view");
    EXPECT_TRUE(received.onLoopThread);
}

// After remove_handler, the C++ side's send is refused again.
TEST(BridgeTest, RemovedHandlerRefusesAgain) {
    auto endpoint = createEndpoint();
    ASSERT_EQ(runPython(withPort(echo, endpoint->port())).error, std::nullopt);
    EXPECT_TRUE(endpoint->send("x"));
    ASSERT_EQ(
        runPython(withPort("import pyhost\npyhost.remove_handler(PORT)", endpoint->port())).error,
        std::nullopt);
    EXPECT_FALSE(endpoint->send("x"));
}

// Closing twice is allowed; the stream's end is seen right after close, and Python afterwards gets
// False from both send and set_handler for the closed port.
TEST(BridgeTest, CloseIsIdempotentEndsTheStreamAndForgetsThePort) {
    auto endpoint = createEndpoint();
    auto report = createEndpoint();
    Received received(*endpoint);
    Received reported(*report);
    const int64_t port = endpoint->port();
    ASSERT_EQ(runPython(withPort(echo, port)).error, std::nullopt);

    endpoint->close();
    endpoint->close();
    EXPECT_TRUE(received.ended);
    EXPECT_FALSE(endpoint->send("after close"));
    // "REPORT" is replaced by the inner call first; replacing "PORT" first would also rewrite the
    // "PORT" inside "REPORT".
    ASSERT_EQ(runPython(withPort(withPort(R"(
import pyhost
pyhost.send(REPORT, b"%r %r" % (pyhost.send(PORT, b"x"), pyhost.set_handler(PORT, print)))
)",
                                          report->port(), "REPORT"),
                                 port))
                  .error,
              std::nullopt);
    ASSERT_TRUE(reported.waitFor(1));
    EXPECT_EQ(reported.messages[0], "False False");
}

// The loop-side calls below must return within 50 ms while a Python thread holds the GIL, yet the
// echo must take over 100 ms, which proves the GIL really was held.
TEST(BridgeTest, TheClientLoopNeverWaitsForTheGil) {
    auto endpoint = createEndpoint();
    Received received(*endpoint);
    // A thread that holds the GIL inside one long C call (about half a
    // second), as a busy program can; the loop's bridge operations must not
    // wait for it, while the echo has to.
    ASSERT_EQ(runPython(withPort(R"(
import pyhost, threading
def busy():
    pyhost.send(PORT, b"busy")
    sum(range(60000000))
def handler(data):
    if data == b"go":
        threading.Thread(target=busy).start()
    else:
        pyhost.send(PORT, data)
pyhost.set_handler(PORT, handler)
)",
                                 endpoint->port()))
                  .error,
              std::nullopt);
    // Started from the handler: the script's own thread has to end first.
    ASSERT_TRUE(endpoint->send("go"));
    // Waiting for "busy" ensures the busy thread is running before the timer starts.
    ASSERT_TRUE(received.waitFor(1));

    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(endpoint->send("echo"));
    auto another = createEndpoint();
    another->close();
    pyhost::signalSession({{"protocol", 1}});
    EXPECT_LT(timer.elapsed(), 50);

    ASSERT_TRUE(received.waitFor(2));
    EXPECT_EQ(received.messages[1], "echo");
    EXPECT_GT(timer.elapsed(), 100)
        << "the GIL was not held by the busy thread: the test proves nothing";
}

// Only the handler still registered must run, and it receives the port map as a dict, printed here
// sorted by name.
TEST(BridgeTest, SessionRestartHandlersReceiveThePortMap) {
    auto report = createEndpoint();
    Received reported(*report);
    ASSERT_EQ(runPython(withPort(R"(
import pyhost
def restarted(ports):
    pyhost.send(PORT, repr(sorted(ports.items())).encode())
def removed(ports):
    pyhost.send(PORT, b"removed handler called")
pyhost.add_session_restart_handler(restarted)
pyhost.add_session_restart_handler(removed)
pyhost.remove_session_restart_handler(removed)
)",
                                 report->port()))
                  .error,
              std::nullopt);
    signalSession({{"protocol", 41}, {"exit", 42}});
    ASSERT_TRUE(reported.waitFor(1));
    // Gives the removed handler time to send, so an unwanted message would show in the comparison
    // below.
    zuna::test::runFor(100ms);
    EXPECT_EQ(reported.messages, (std::vector<std::string>{"[('exit', 42), ('protocol', 41)]"}));
}

// Neither a raised exception nor sys.exit in a handler stops the bridge: only "still here" is
// echoed back.
TEST(BridgeTest, AFailingHandlerIsReportedAndTheBridgeGoesOn) {
    auto endpoint = createEndpoint();
    Received received(*endpoint);
    ASSERT_EQ(runPython(withPort(R"(
import pyhost, sys
def handler(data):
    if data == b"boom":
        raise ValueError("handler failed")
    if data == b"exit":
        sys.exit(5)
    pyhost.send(PORT, data)
pyhost.set_handler(PORT, handler)
)",
                                 endpoint->port()))
                  .error,
              std::nullopt);
    for (const char* m : {"boom", "exit", "still here"})
        EXPECT_TRUE(endpoint->send(m));
    ASSERT_TRUE(received.waitFor(1));
    EXPECT_EQ(received.messages[0], "still here");
}

}  // namespace
}  // namespace pyhost
