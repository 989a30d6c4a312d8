// The in-process bridge and the channel the session runs over it.
#include <gtest/gtest.h>

#include <QThread>
#include <memory>
#include <thread>
#include <vector>

#include "channel_test_support.h"
#include "transport/bridge_backend_channel.h"
#include "transport/byte_stream.h"
#include "transport/in_process_bridge.h"

namespace zuna {
namespace {

using namespace zuna::test;

// Shared fixture: one bridge, toPython collecting what the Python-side handlers receive, probe
// recording what a channel reports, and log capturing the debug output.
class BridgeTest : public ::testing::Test {
protected:
    // What the Python side's handler for `endpoint` received.
    void handleOn(const BridgeEndpoint& endpoint) {
        // Registering a handler on the endpoint's port is what lets that endpoint's send succeed,
        // as the first test shows.
        bridge.setHandler(endpoint.port(),
                          [this](const QByteArray& message) { toPython.push_back(message); });
    }

    std::unique_ptr<BridgeBackendChannel> channelOn(std::shared_ptr<BridgeEndpoint> endpoint,
                                                    BridgeRetryPolicy retry = {
                                                        std::chrono::milliseconds(20),
                                                        std::chrono::seconds(30)}) {
        // Channel over the endpoint that reports into probe; the default policy here is {20 ms, 30
        // s}, and the give-up test passes {10 ms, 150 ms} so its timeout is reached well inside
        // runUntil's limit.
        return std::make_unique<BridgeBackendChannel>(std::move(endpoint), probe.onDisconnect(),
                                                      probe.onPacket(), retry);
    }

    LogCapture log;
    InProcessBridge bridge;
    std::vector<QByteArray> toPython;
    ChannelProbe probe;
};

TEST_F(BridgeTest, EndpointSendNeedsAHandlerAndCopiesTheBytes) {
    auto first = bridge.createEndpoint();
    auto second = bridge.createEndpoint();
    EXPECT_NE(first->port(), second->port());

    // No handler is registered on this port yet, so send returns false.
    EXPECT_FALSE(first->send("early"));
    handleOn(*first);
    // A view over memory that the caller reuses right after sending.
    char buffer[] = "abc";
    // fromRawData wraps buffer without copying; toPython already holds the message without the
    // loop running, so the handler ran inside send, and overwriting buffer afterwards still leaves
    // "abc" because the bridge kept its own copy.
    EXPECT_TRUE(first->send(QByteArray::fromRawData(buffer, 3)));
    buffer[0] = 'X';
    ASSERT_EQ(toPython.size(), 1u);
    EXPECT_EQ(toPython[0], "abc");

    EXPECT_FALSE(second->send("other port")) << "handlers are per port";
    // removeHandler returns true for a port that had one, and sends on that port fail again
    // afterwards.
    EXPECT_TRUE(bridge.removeHandler(first->port()));
    EXPECT_FALSE(first->send("after removal"));
}

// post goes the other way, into the endpoint's messages stream, and is delivered only when the
// event loop runs.
TEST_F(BridgeTest, PostedMessagesArriveOnTheLoopInOrder) {
    auto endpoint = bridge.createEndpoint();
    std::vector<QByteArray> received;
    endpoint->messages().listen([&](const QByteArray& m) { received.push_back(m); });

    EXPECT_TRUE(bridge.post(endpoint->port(), "1"));
    EXPECT_TRUE(bridge.post(endpoint->port(), "2"));
    EXPECT_TRUE(received.empty()) << "delivery is queued, never inside post";
    ASSERT_TRUE(runUntil([&] { return received.size() == 2; }));
    EXPECT_EQ(received, (std::vector<QByteArray>{"1", "2"}));

    // A port that no endpoint owns: post returns false.
    EXPECT_FALSE(bridge.post(endpoint->port() + 1000, "nobody"));
}

// Another thread registers a handler, posts 2000 messages and closes the port; the listener must
// see every message, in order, on the loop thread, with the end after the last one.
TEST_F(BridgeTest, PeerOnAnotherThreadPostsInOrderAndCloses) {
    auto endpoint = bridge.createEndpoint();
    const int64_t port = endpoint->port();
    std::vector<QByteArray> received;
    bool allOnLoopThread = true;
    bool ended = false;
    endpoint->messages().listen(
        [&](const QByteArray& m) {
            // qApp->thread() is the thread running the event loop; one message delivered anywhere
            // else clears the flag for good.
            allOnLoopThread &= QThread::currentThread() == qApp->thread();
            received.push_back(m);
        },
        {}, [&] { ended = true; });

    constexpr int count = 2000;
    std::thread peer([&] {
        bridge.setHandler(port, [](const QByteArray&) {});
        for (int i = 0; i < count; ++i)
            bridge.post(port, QByteArray::number(i));
        bridge.close(port);
    });
    // The loop has to run for delivery, so the peer is joined only after the end has arrived.
    ASSERT_TRUE(runUntil([&] { return ended; }));
    peer.join();

    ASSERT_EQ(received.size(), size_t(count)) << "the close comes after every message";
    for (int i = 0; i < count; ++i)
        ASSERT_EQ(received[i], QByteArray::number(i));
    EXPECT_TRUE(allOnLoopThread);
    // After the close both directions refuse.
    EXPECT_FALSE(bridge.post(port, "late"));
    EXPECT_FALSE(endpoint->send("late"));
}

TEST_F(BridgeTest, ClosingAnEndpointEndsItsStreamOnce) {
    auto endpoint = bridge.createEndpoint();
    handleOn(*endpoint);
    int ends = 0;
    endpoint->messages().listen({}, {}, [&] { ++ends; });
    EXPECT_TRUE(bridge.post(endpoint->port(), "queued before close"));

    // The second close must not end the stream a second time.
    endpoint->close();
    endpoint->close();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(endpoint->send("x"));
    EXPECT_FALSE(bridge.post(endpoint->port(), "x"));
    runFor(20ms);  // the message queued before the close is dropped, not delivered late
    EXPECT_EQ(ends, 1);
}

// The endpoint is held by a shared pointer and outlives the bridge: send fails, and close still
// marks its stream closed.
TEST_F(BridgeTest, EndpointsOutliveTheirBridge) {
    auto bridgeOwner = std::make_unique<InProcessBridge>();
    auto endpoint = bridgeOwner->createEndpoint();
    bridgeOwner.reset();
    EXPECT_FALSE(endpoint->send("x"));
    endpoint->close();
    EXPECT_TRUE(endpoint->messages().isClosed());
}

TEST_F(BridgeTest, ChannelDeliversUntilDisconnectedAndLeavesTheEndpointOpen) {
    auto endpoint = bridge.createEndpoint();
    auto channel = channelOn(endpoint);
    ASSERT_TRUE(finish(channel->connect()).value);
    EXPECT_TRUE(channel->isLocalConnection());
    // A bridge channel reports itself local, with a default reconnect interval of 0 ms.
    EXPECT_EQ(channel->defaultReconnectIntervalMs(), 0);

    bridge.post(endpoint->port(), "one");
    ASSERT_TRUE(runUntil([&] { return probe.packets.size() == 1; }));
    EXPECT_EQ(probe.packets[0], "one");

    // After disconnect, posts no longer reach the probe, no disconnect is reported, and the
    // endpoint's stream stays open for the next channel.
    channel->disconnect();
    bridge.post(endpoint->port(), "two");
    runFor(30ms);
    EXPECT_EQ(probe.packets.size(), 1u);
    EXPECT_EQ(probe.disconnects, 0);
    EXPECT_FALSE(endpoint->messages().isClosed());

    // The next channel reuses the endpoint.
    ChannelProbe next;
    // No retry policy is passed, so this channel uses its own default.
    BridgeBackendChannel reconnected(endpoint, next.onDisconnect(), next.onPacket());
    ASSERT_TRUE(finish(reconnected.connect()).value);
    bridge.post(endpoint->port(), "three");
    ASSERT_TRUE(runUntil([&] { return next.packets.size() == 1; }));
    EXPECT_EQ(next.packets[0], "three");
}

TEST_F(BridgeTest, StreamErrorsAndTheEndReportADisconnect) {
    auto endpoint = bridge.createEndpoint();
    auto channel = channelOn(endpoint);
    ASSERT_TRUE(finish(channel->connect()).value);

    // An error put into the endpoint's stream is logged and counted as one disconnect at once,
    // without running the loop.
    endpoint->messages().addError("boom");
    EXPECT_TRUE(log.has("Bridge stream error: boom"));
    EXPECT_EQ(probe.disconnects, 1);

    // An error does not end the subscription.
    bridge.post(endpoint->port(), "after error");
    ASSERT_TRUE(runUntil([&] { return probe.packets.size() == 1; }));

    // Closing the port ends the stream, which is the second disconnect and has its own log line.
    bridge.close(endpoint->port());
    ASSERT_TRUE(runUntil([&] { return probe.disconnects == 2; }));
    EXPECT_TRUE(log.has("Bridge stream closed"));
}

TEST_F(BridgeTest, ChannelMayBeDroppedFromItsOwnDisconnectCallback) {
    auto endpoint = bridge.createEndpoint();
    std::unique_ptr<BridgeBackendChannel> channel;
    bool dropped = false;
    channel = std::make_unique<BridgeBackendChannel>(
        endpoint,
        [&] {
            // endpoint->close() reaches this callback synchronously, as dropped is checked without
            // running the loop, so the channel is destroyed from inside its own callback.
            channel.reset();
            dropped = true;
        },
        [](const QByteArray&) {});
    ASSERT_TRUE(finish(channel->connect()).value);
    endpoint->close();
    EXPECT_TRUE(dropped);
}

TEST_F(BridgeTest, RefusedPacketsAreRetriedWithoutHoldingLaterOnesBack) {
    auto endpoint = bridge.createEndpoint();
    auto channel = channelOn(endpoint);
    ASSERT_TRUE(finish(channel->connect()).value);

    channel->send("registerClient");  // before the Python side listens
    // At 20 ms spacing, 60 ms leaves room for a few refused attempts.
    runFor(60ms);
    handleOn(*endpoint);
    channel->send("second");  // accepted at once, ahead of the retried one
    ASSERT_TRUE(runUntil([&] { return toPython.size() == 2; }));
    // The later packet arrives first, so a refused packet waits for its retry timer instead of
    // blocking the sends behind it.
    EXPECT_EQ(toPython, (std::vector<QByteArray>{"second", "registerClient"}));

    // Waits through several more retry intervals to show that the retried packet is not resent.
    runFor(80ms);
    EXPECT_EQ(toPython.size(), 2u) << "an accepted packet is not sent again";
}

TEST_F(BridgeTest, RetryGivesUpAfterTheLimitAndDropsThePacket) {
    auto endpoint = bridge.createEndpoint();
    auto channel =
        channelOn(endpoint, {std::chrono::milliseconds(10), std::chrono::milliseconds(150)});
    ASSERT_TRUE(finish(channel->connect()).value);

    channel->send("never accepted");
    // The give-up shows only in the log, so the test waits on the log line.
    ASSERT_TRUE(runUntil([&] { return log.has("Bridge send timed out"); }));
    EXPECT_TRUE(log.has("the Python handler never registered"));

    // A handler registered after the give-up receives nothing during the next 100 ms.
    handleOn(*endpoint);
    runFor(100ms);
    EXPECT_TRUE(toPython.empty()) << "the packet was dropped and its timer stopped";
}

TEST_F(BridgeTest, RetryStopsWhenTheEndpointCloses) {
    auto endpoint = bridge.createEndpoint();
    auto channel = channelOn(endpoint);
    // connect is never called; the pending packet is still dropped with a log line once the
    // endpoint closes.
    channel->send("pending");
    endpoint->close();
    ASSERT_TRUE(runUntil([&] { return log.has("is closed: dropping a packet"); }));
}

}  // namespace
}  // namespace zuna
