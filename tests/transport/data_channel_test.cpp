// Data channels: multiplexed over the protocol channel, or on a bridge endpoint of their own.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "channel_test_support.h"
#include "transport/bridge_data_channel.h"
#include "transport/bridge_endpoint.h"
#include "transport/byte_stream.h"
#include "transport/in_process_bridge.h"
#include "transport/packet.h"
#include "transport/protocol_muxed_data_channel.h"

namespace zuna {
namespace {

using namespace zuna::test;

// The session's side of multiplexed channels: its table and its raw sends.
class SessionTable final : public DataChannelHost {
public:
    // The table holds raw pointers to the channels, keyed by id, and does not own them.
    void registerDataChannel(uint32_t id, ProtocolMuxedDataChannel* channel) override {
        table[id] = channel;
    }
    void unregisterDataChannel(uint32_t id) override {
        table.erase(id);
        ++unregisterCalls;
    }
    void sendRawPacket(const QByteArray& packet) override { sent.push_back(packet); }

    std::map<uint32_t, ProtocolMuxedDataChannel*> table;
    std::vector<QByteArray> sent;
    int unregisterCalls = 0;
};

// Ids in ascending order, as std::map keeps its keys sorted.
std::vector<uint32_t> ids(const SessionTable& session) {
    std::vector<uint32_t> result;
    for (const auto& [id, channel] : session.table)
        result.push_back(id);
    return result;
}

// The factory hands out ids 1, 2, 3; closing 2 removes it from the table but does not free the id,
// so the next open gets 4.
TEST(MuxedDataChannel, IdsCountUpAndAreNeverReused) {
    SessionTable session;
    ProtocolMuxedDataChannelFactory factory(session);
    auto one = factory.open();
    auto two = factory.open();
    auto three = factory.open();
    EXPECT_EQ(std::vector<int64_t>({one->id(), two->id(), three->id()}),
              std::vector<int64_t>({1, 2, 3}));

    two->close();
    auto four = factory.open();
    EXPECT_EQ(four->id(), 4);
    EXPECT_EQ(ids(session), std::vector<uint32_t>({1, 3, 4}));
    EXPECT_EQ(session.table.at(4), four.get());
}

TEST(MuxedDataChannel, SendsFramesThroughTheSessionsRawPath) {
    SessionTable session;
    // Id 0x01020304 makes the little-endian byte order visible in the frame.
    ProtocolMuxedDataChannel channel(session, 0x01020304);

    EXPECT_TRUE(channel.send("abc"));
    EXPECT_TRUE(channel.send(QByteArray()));
    ASSERT_EQ(session.sent.size(), 2u);
    // Each frame is a 0x01 byte, the id lowest byte first (04 03 02 01), then the payload; an
    // empty payload still sends the five header bytes.
    EXPECT_EQ(session.sent[0], QByteArray::fromHex("0104030201") + "abc");
    EXPECT_EQ(session.sent[1], QByteArray::fromHex("0104030201"));

    // The receiving side reads the same id and payload back.
    const QByteArray& frame = session.sent[0];
    // decodePacket reads the frame back as a DataChannelFrame with the same id and a three-byte
    // payload.
    const auto decoded = decodePacket(
        std::span(reinterpret_cast<const uint8_t*>(frame.constData()), size_t(frame.size())));
    const auto* dataFrame = std::get_if<DataChannelFrame>(&decoded);
    ASSERT_NE(dataFrame, nullptr);
    EXPECT_EQ(dataFrame->channelId, 0x01020304u);
    EXPECT_EQ(dataFrame->payload.size(), 3u);
}

TEST(MuxedDataChannel, ClosingStopsTrafficAndIsHarmlessTwice) {
    SessionTable session;
    ProtocolMuxedDataChannel channel(session, 7);
    std::vector<QByteArray> received;
    int ends = 0;
    channel.messages().listen([&](const QByteArray& m) { received.push_back(m); }, {},
                              [&] { ++ends; });

    // deliver hands a frame straight to the listener, without the event loop.
    channel.deliver("frame");
    EXPECT_EQ(received, std::vector<QByteArray>{"frame"});

    // The second close must not end the stream or unregister again; afterwards send returns false
    // without reaching the session, and deliver is ignored.
    channel.close();
    channel.close();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(session.unregisterCalls, 1);
    EXPECT_TRUE(session.table.empty());
    EXPECT_FALSE(channel.send("late"));
    EXPECT_TRUE(session.sent.empty());
    channel.deliver("late");
    EXPECT_EQ(received.size(), 1u);
}

TEST(MuxedDataChannel, LeavesTheTableWhenDestroyedUnlessTheSessionWentFirst) {
    SessionTable session;
    {
        // The destructor unregisters the channel, so the table keeps no pointer to a channel that
        // is gone.
        ProtocolMuxedDataChannel dropped(session, 1);
        EXPECT_EQ(session.table.size(), 1u);
    }
    EXPECT_TRUE(session.table.empty()) << "no dangling pointer in the table";

    auto orphan = std::make_unique<ProtocolMuxedDataChannel>(session, 2);
    // detachFromHost closes the stream and stops sends, and the later destruction then makes no
    // unregister call on the session.
    orphan->detachFromHost();
    const int callsBefore = session.unregisterCalls;
    EXPECT_TRUE(orphan->messages().isClosed());
    EXPECT_FALSE(orphan->send("x"));
    orphan.reset();
    EXPECT_EQ(session.unregisterCalls, callsBefore)
        << "a detached channel leaves the session alone";
}

class BridgeDataChannelTest : public ::testing::Test {
protected:
    InProcessBridge bridge;
    // The factory creates one bridge endpoint per channel, and a channel's id is its endpoint's
    // port, which the tests pass to setHandler and post.
    BridgeDataChannelFactory factory{[this] { return bridge.createEndpoint(); }};
};

TEST_F(BridgeDataChannelTest, EachChannelHasItsOwnEndpoint) {
    auto first = factory.open();
    auto second = factory.open();
    EXPECT_NE(first->id(), second->id());

    std::vector<QByteArray> atPython;
    // Without a handler send returns false at once; data channels do not queue a retry.
    EXPECT_FALSE(first->send("before the handler")) << "no retry on data channels";
    bridge.setHandler(first->id(), [&](const QByteArray& m) { atPython.push_back(m); });
    EXPECT_TRUE(first->send("frame"));
    EXPECT_EQ(atPython, std::vector<QByteArray>{"frame"});

    std::vector<QByteArray> received;
    first->messages().listen([&](const QByteArray& m) { received.push_back(m); });
    bridge.post(first->id(), "ack");
    bridge.post(second->id(), "for the other channel");
    ASSERT_TRUE(runUntil([&] { return !received.empty(); }));
    // Waits a little longer to show that the message posted to the other channel's port never
    // arrives here.
    runFor(20ms);
    EXPECT_EQ(received, std::vector<QByteArray>{"ack"});
}

TEST_F(BridgeDataChannelTest, CloseClosesTheEndpointOnce) {
    auto channel = factory.open();
    const int64_t port = channel->id();
    bridge.setHandler(port, [](const QByteArray&) {});
    int ends = 0;
    channel->messages().listen({}, {}, [&] { ++ends; });

    // The second close must not end the stream again; afterwards the port is gone from the bridge,
    // so post to it fails.
    channel->close();
    channel->close();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(channel->send("late"));
    EXPECT_FALSE(bridge.post(port, "late")) << "the port is gone";
}

TEST_F(BridgeDataChannelTest, DroppingTheChannelClosesItsEndpoint) {
    auto channel = factory.open();
    const int64_t port = channel->id();
    // Destroying the channel closes its endpoint, so the port no longer accepts posts.
    channel.reset();
    EXPECT_FALSE(bridge.post(port, "x"));
}

}  // namespace
}  // namespace zuna
