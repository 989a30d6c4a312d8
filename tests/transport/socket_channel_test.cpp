// TCP and Unix-domain socket channels against real servers on loopback.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QLocalServer>
#include <QLocalSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "channel_test_support.h"
#include "transport/socket_backend_channel.h"

namespace zuna {
namespace {

using namespace zuna::test;

// ---- Reassembly of the byte stream, chunk by chunk ----

struct ChunkCase {
    // Used as the test-name suffix in the instantiation below.
    const char* name;
    QByteArray stream;
    std::vector<int> chunkSizes;  // the rest of the stream follows as one last chunk
    std::vector<QByteArray> packets;
};

QByteArray tenBytes() {
    return "0123456789";
}

class ReassemblyTest : public ::testing::TestWithParam<ChunkCase> {};

TEST_P(ReassemblyTest, DeliversEachPacketOnceAndWhole) {
    const ChunkCase& c = GetParam();
    PacketReassembler reassembler;
    std::vector<QByteArray> packets;
    qsizetype offset = 0;
    // Appends the next size bytes from offset, then drains next() until it yields nothing, so a
    // chunk holding several packets delivers all of them.
    auto feed = [&](qsizetype size) {
        reassembler.append(QByteArrayView(c.stream).sliced(offset, size));
        offset += size;
        while (auto packet = reassembler.next())
            packets.push_back(*packet);
    };
    for (int size : c.chunkSizes)
        feed(size);
    // The last feed takes whatever the listed chunks left, which is zero bytes when they already
    // cover the stream.
    feed(c.stream.size() - offset);
    EXPECT_EQ(packets, c.packets);
}

// ByteByByte feeds 13 one-byte chunks, so the fourteen-byte framed(tenBytes()) gets its last body
// byte from the final feed.
std::vector<int> byteByByte(int count) {
    return std::vector<int>(count, 1);
}

// With four-byte length prefixes: LengthPrefixSplit cuts the prefix after three bytes and then
// one; SecondSplitAcrossChunks takes 11 bytes, the nine of framed("first") plus two of the next
// prefix; IncompleteTailWaits keeps the prefix and one byte of "cut", so that packet must not
// appear.
INSTANTIATE_TEST_SUITE_P(
    Chunks, ReassemblyTest,
    ::testing::Values(
        ChunkCase{"LengthPrefixSplit", framed(tenBytes()), {3, 1}, {tenBytes()}},
        ChunkCase{"ByteByByte", framed(tenBytes()), byteByByte(13), {tenBytes()}},
        ChunkCase{"TwoInOneChunk", framed("first") + framed("second"), {}, {"first", "second"}},
        ChunkCase{"EmptyPacketBetween", framed("a") + framed("") + framed("b"), {}, {"a", "", "b"}},
        ChunkCase{"SecondSplitAcrossChunks",
                  framed("first") + framed("second"),
                  {11},
                  {"first", "second"}},
        ChunkCase{"IncompleteTailWaits", framed("whole") + framed("cut").left(5), {}, {"whole"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Real sockets ----

enum class Kind { tcp, unix };

// A loopback server of either kind with its one accepted peer.
class LoopbackServer {
public:
    explicit LoopbackServer(Kind kind, QHostAddress host = QHostAddress::LocalHost) : kind_(kind) {
        if (kind == Kind::tcp) {
            EXPECT_TRUE(tcp_.listen(host, 0));
            address_ = QStringLiteral("tcp://%1:%2")
                           .arg(host.protocol() == QAbstractSocket::IPv6Protocol
                                    ? "[" + host.toString() + "]"
                                    : host.toString())
                           .arg(tcp_.serverPort());
        } else {
            address_ = dir_.filePath("backend.sock");
            EXPECT_TRUE(local_.listen(address_));
        }
    }

    const QString& address() const { return address_; }

    // Accepts lazily: the first call waits in runUntil for a pending connection, and later calls
    // return the same peer. If the wait ends with none pending, the result is null, which SetUp
    // asserts against.
    QIODevice* peer() {
        if (!peer_) {
            runUntil([&] {
                return kind_ == Kind::tcp ? tcp_.hasPendingConnections()
                                          : local_.hasPendingConnections();
            });
            if (kind_ == Kind::tcp) {
                peer_ = tcp_.nextPendingConnection();
            } else {
                peer_ = local_.nextPendingConnection();
            }
        }
        return peer_;
    }

    void write(const QByteArray& bytes) {
        peer()->write(bytes);
        flush();
    }

    // Exactly `count` bytes from the client, or fewer when the limit passes.
    QByteArray read(qsizetype count) {
        runUntil([&] { return peer()->bytesAvailable() >= count; });
        return peer()->read(count);
    }

    // A TCP peer is a QAbstractSocket, but a QLocalSocket is not one, so each kind needs its own
    // state check.
    bool peerClosed() {
        if (auto* socket = qobject_cast<QAbstractSocket*>(peer())) {
            return socket->state() == QAbstractSocket::UnconnectedState;
        }
        return static_cast<QLocalSocket*>(peer())->state() == QLocalSocket::UnconnectedState;
    }

private:
    // Only one of the two casts matches the peer's kind; with no peer yet, both are null and
    // nothing is flushed.
    void flush() {
        if (auto* socket = qobject_cast<QAbstractSocket*>(peer_)) socket->flush();
        if (auto* socket = qobject_cast<QLocalSocket*>(peer_)) socket->flush();
    }

    Kind kind_;
    QTemporaryDir dir_;
    QTcpServer tcp_;
    QLocalServer local_;
    QString address_;
    QIODevice* peer_ = nullptr;
};

// Parameterised over Kind, so every test below runs against both a TCP and a Unix-domain server.
class SocketChannelTest : public ::testing::TestWithParam<Kind> {
protected:
    // The assert on server.peer() also makes the server accept the client, so tests can write to
    // it right away.
    void SetUp() override {
        channel = std::make_unique<ZunaSocketBackendChannel>(server.address(), probe.onDisconnect(),
                                                             probe.onPacket());
        const auto connected = finish(channel->connect());
        ASSERT_TRUE(connected.value) << connected.error.value_or("timed out");
        ASSERT_NE(server.peer(), nullptr);
    }

    // Declared first, so it exists before the channel and catches the connect log lines.
    LogCapture log;
    LoopbackServer server{GetParam()};
    ChannelProbe probe;
    std::unique_ptr<ZunaSocketBackendChannel> channel;
};

TEST_P(SocketChannelTest, ConnectsLocallyAndLogs) {
    EXPECT_TRUE(log.has("Connecting to Socket " + server.address().toStdString() + "..."));
    EXPECT_TRUE(log.has("Connected to: "));
    EXPECT_TRUE(channel->isLocalConnection());
    // The default reconnect interval depends on the transport: 400 ms for TCP and 200 ms for a
    // Unix socket.
    EXPECT_EQ(channel->defaultReconnectIntervalMs(), GetParam() == Kind::tcp ? 400 : 200);
}

TEST_P(SocketChannelTest, ReassemblesPacketsSplitAndJoinedOnTheWire) {
    const QByteArray stream = framed(tenBytes());
    // The pauses let each piece arrive as its own read where the machine
    // allows; the outcome must not depend on it.
    server.write(stream.left(3));
    runFor(30ms);
    server.write(stream.mid(3, 1));
    runFor(30ms);
    // Four bytes are only the length prefix, so nothing may be delivered yet.
    EXPECT_TRUE(probe.packets.empty());
    server.write(stream.mid(4));
    // Completes the first packet and adds three more in one write, one of them empty, so four
    // packets are expected in order.
    server.write(framed("two") + framed("") + framed("in one write"));
    ASSERT_TRUE(runUntil([&] { return probe.packets.size() == 4; }));
    EXPECT_EQ(probe.packets, (std::vector<QByteArray>{tenBytes(), "two", "", "in one write"}));
}

TEST_P(SocketChannelTest, FramesWhatItSends) {
    channel->send("hello");
    channel->send(QByteArray());
    // 13 bytes: a four-byte prefix plus "hello", then a bare prefix for the empty packet.
    EXPECT_EQ(server.read(13), framed("hello") + framed(""));
}

// A cap on the address space turns an up-front allocation of the announced
// length into a crash instead of a silent 4 GiB reservation.
class AddressSpaceCap {
public:
    AddressSpaceCap() {
#if !defined(__SANITIZE_ADDRESS__)
        std::ifstream status("/proc/self/status");
        std::string key;
        while (status >> key) {
            if (key == "VmSize:") {
                rlim_t kib = 0;
                status >> kib;
                getrlimit(RLIMIT_AS, &saved_);
                rlimit capped = saved_;
                // VmSize is in KiB, so the shift converts it to bytes. The cap is the current size
                // plus 1 GiB; for example, 200000 KiB gives 204800000 + 1073741824 bytes.
                capped.rlim_cur = (kib << 10) + (rlim_t(1) << 30);
                active_ = setrlimit(RLIMIT_AS, &capped) == 0;
                break;
            }
        }
#endif
    }
    ~AddressSpaceCap() {
        // Restores the saved limit only if the cap was set, so a failed setrlimit leaves the
        // process untouched.
        if (active_) setrlimit(RLIMIT_AS, &saved_);
    }

private:
    rlimit saved_{};
    bool active_ = false;
};

TEST_P(SocketChannelTest, HugeLengthPrefixThenStallNeitherAllocatesNorBlocks) {
    {
        // The cap lasts only for this block, while the huge prefix is read.
        AddressSpaceCap cap;
        // Announces 0xFFFFFFFF body bytes but sends only a few, leaving the reassembler waiting
        // for the rest.
        server.write(littleEndian32(0xFFFFFFFF) + "only a little");
        runFor(100ms);
    }
    EXPECT_TRUE(probe.packets.empty());
    // The loop keeps running: our packets still go out.
    channel->send("still alive");
    EXPECT_EQ(server.read(15), framed("still alive"));

    // Closing the peer in the middle of a packet must still give exactly one disconnect.
    server.peer()->close();
    ASSERT_TRUE(runUntil([&] { return probe.disconnects == 1; }));
    EXPECT_TRUE(log.has("Server disconnected."));
}

TEST_P(SocketChannelTest, PeerCloseDeliversWhatCameBeforeAndDisconnectsOnce) {
    server.write(framed("last words"));
    // The close comes right after the write; the packet already sent must reach the callback
    // before the disconnect.
    server.peer()->close();
    ASSERT_TRUE(runUntil([&] { return probe.disconnects == 1; }));
    EXPECT_EQ(probe.packets, std::vector<QByteArray>{"last words"});
    EXPECT_TRUE(log.has("Server disconnected."));

    channel->send("after close");  // dropped quietly
    runFor(30ms);
    // A send after the peer closed must not cause a second disconnect.
    EXPECT_EQ(probe.disconnects, 1);
}

TEST_P(SocketChannelTest, DisconnectClosesTheSocketWithoutReportingIt) {
    // A disconnect the client asks for closes the socket, which the server sees, but the
    // disconnect callback never fires.
    channel->disconnect();
    ASSERT_TRUE(runUntil([&] { return server.peerClosed(); }));
    channel->send("dropped");
    runFor(30ms);
    EXPECT_EQ(probe.disconnects, 0);
}

TEST_P(SocketChannelTest, MayBeDroppedFromItsOwnPacketCallback) {
    // Uses its own server, separate from the fixture's connection.
    LoopbackServer second(GetParam());
    std::unique_ptr<ZunaSocketBackendChannel> selfDropping;
    int packets = 0;
    selfDropping = std::make_unique<ZunaSocketBackendChannel>(
        second.address(), [] {},
        [&](const QByteArray&) {
            ++packets;
            // Destroys the channel from inside its own packet callback; selfDropping is declared
            // before the lambda, so the reference capture is valid.
            selfDropping.reset();
        });
    ASSERT_TRUE(finish(selfDropping->connect()).value);
    // Two packets in one write, so the second is ready in the same read that triggers the reset.
    second.write(framed("one") + framed("two"));
    ASSERT_TRUE(runUntil([&] { return packets > 0; }));
    runFor(30ms);
    EXPECT_EQ(packets, 1) << "a channel that is gone delivers nothing more";
}

INSTANTIATE_TEST_SUITE_P(Kinds, SocketChannelTest, ::testing::Values(Kind::tcp, Kind::unix),
                         [](const auto& info) {
                             return std::string(info.param == Kind::tcp ? "Tcp" : "Unix");
                         });

// ---- Connecting ----

TEST(SocketChannelConnect, PublicTcpHostsBackOffLongerThanPrivateOnes) {
    // An IPv6 literal is judged by its first four bytes, so "::1" written out
    // counts as public: a public host reached over loopback.
    LoopbackServer server(Kind::tcp, QHostAddress::LocalHostIPv6);
    ChannelProbe probe;
    ZunaSocketBackendChannel channel(server.address(), probe.onDisconnect(), probe.onPacket());
    ASSERT_TRUE(finish(channel.connect()).value);
    EXPECT_FALSE(channel.isLocalConnection());
    // This host gets 1000 ms, against 400 for a local TCP host.
    EXPECT_EQ(channel.defaultReconnectIntervalMs(), 1000);
}

// Binds a free loopback port and then releases it, giving an address where a connect is expected
// to be refused.
QString closedTcpAddress() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("tcp://127.0.0.1:%1").arg(port);
}

TEST(SocketChannelConnect, FailuresEndConnectWithTheirText) {
    QTemporaryDir dir;
    struct Case {
        QString address;
        std::string error;
    };
    const std::vector<Case> cases = {
        {closedTcpAddress(), "refused"},
        {dir.filePath("nobody-listens.sock"), ""},
        {"tcp://:5000", "Cannot resolve host: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        ChannelProbe probe;
        ZunaSocketBackendChannel channel(c.address, probe.onDisconnect(), probe.onPacket());
        const auto outcome = finish(channel.connect());
        ASSERT_TRUE(outcome.done);
        ASSERT_TRUE(outcome.error);
        EXPECT_FALSE(outcome.error->empty());
        EXPECT_NE(outcome.error->find(c.error), std::string::npos) << *outcome.error;
        // A failed connect is reported through the task's error, not through the disconnect
        // callback.
        EXPECT_EQ(probe.disconnects, 0);
    }
}

// Both while the name is looked up and while the socket connects.
TEST(SocketChannelConnect, TearingDownWhileConnectingFailsTheConnect) {
    LoopbackServer server(Kind::tcp);
    // The same server under a host name, so the teardown can also land during the name lookup, not
    // only during the socket connect.
    const QString byName = QString(server.address()).replace("127.0.0.1", "localhost");
    for (const QString& address : {server.address(), byName}) {
        for (const bool destroy : {false, true}) {
            SCOPED_TRACE(address.toStdString() + (destroy ? " destroyed" : " disconnected"));
            ChannelProbe probe;
            auto channel = std::make_unique<ZunaSocketBackendChannel>(address, probe.onDisconnect(),
                                                                      probe.onPacket());
            // Shared with captureOutcome, so the result outlives the channel when destroy resets
            // it.
            auto outcome = std::make_shared<TaskOutcome<void>>();
            auto running = captureOutcome(channel->connect(), outcome);
            if (destroy) {
                channel.reset();
            } else {
                channel->disconnect();
            }
            // Either kind of teardown must end the connect with an error and no disconnect
            // callback.
            ASSERT_TRUE(runUntil([&] { return outcome->done; }));
            EXPECT_TRUE(outcome->error);
            EXPECT_EQ(probe.disconnects, 0);
        }
    }
}

}  // namespace
}  // namespace zuna
