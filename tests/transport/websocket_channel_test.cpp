// The WebSocket channel against a real WebSocket server on loopback.
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <memory>
#include <vector>

#include "channel_test_support.h"
#include "transport/websocket_backend_channel.h"

namespace zuna {
namespace {

using namespace zuna::test;

TEST(WebSocketUrl, FollowsThePageUrl) {
    const struct {
        const char* page;
        const char* webSocket;
    } cases[] = {
        {"https://example.com:8443", "wss://example.com:8443/ws"},
        {"https://example.com:8443/", "wss://example.com:8443/ws"},
        {"http://127.0.0.1:8550", "ws://127.0.0.1:8550/ws"},
        {"http://host:1/app", "ws://host:1/app/ws"},
        {"http://host:1/app/", "ws://host:1/app/ws"},
        {"http://host:1/a/b", "ws://host:1/a/b/ws"},
        {"http://host/app", "ws://host/app/ws"},
        {"http://[::1]:8550/app?query=1#part", "ws://[::1]:8550/app/ws"},
    };
    for (const auto& c : cases) {
        // https maps to wss and http to ws, keeping host and port. "/ws" is appended to the page
        // path without doubling a trailing slash, and query and fragment are dropped.
        EXPECT_EQ(webSocketUrlForPage(c.page).toString().toStdString(), c.webSocket) << c.page;
    }
}

// A WebSocket server on loopback with its one accepted peer.
class WebSocketServer {
public:
    WebSocketServer() : server_("zuna-test", QWebSocketServer::NonSecureMode) {
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server_, &QWebSocketServer::newConnection, [this] {
            // The unique_ptr takes ownership and replaces any earlier peer; binary messages from
            // it go to received.
            peer_.reset(server_.nextPendingConnection());
            QObject::connect(peer_.get(), &QWebSocket::binaryMessageReceived,
                             [this](const QByteArray& m) { received.push_back(m); });
            // Runs inside newConnection, so a test can send to the peer right after the handshake.
            if (onConnection) onConnection(*peer_);
        });
    }

    QString pageUrl() const {
        return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort());
    }

    QWebSocket& peer() {
        runUntil([&] { return peer_ != nullptr; });
        return *peer_;
    }

    std::function<void(QWebSocket&)> onConnection;
    std::vector<QByteArray> received;

private:
    QWebSocketServer server_;
    std::unique_ptr<QWebSocket> peer_;
};

class WebSocketChannelTest : public ::testing::Test {
protected:
    // Kept out of SetUp so a test can set server.onConnection before connecting.
    void connect() {
        channel = std::make_unique<ZunaWebSocketBackendChannel>(
            server.pageUrl(), probe.onDisconnect(), probe.onPacket());
        const auto connected = finish(channel->connect());
        ASSERT_TRUE(connected.value) << connected.error.value_or("timed out");
    }

    LogCapture log;
    WebSocketServer server;
    ChannelProbe probe;
    std::unique_ptr<ZunaWebSocketBackendChannel> channel;
};

TEST_F(WebSocketChannelTest, CarriesPacketsAsBinaryMessages) {
    connect();
    EXPECT_TRUE(
        log.has("Connecting to WebSocket " + channel->url().toString().toStdString() + "..."));
    EXPECT_EQ(server.peer().requestUrl().path(), "/ws");
    EXPECT_TRUE(channel->isLocalConnection());
    // The default reconnect interval for WebSocket is 500 ms.
    EXPECT_EQ(channel->defaultReconnectIntervalMs(), 500);

    // Each packet goes out as one binary message, byte for byte, with no length prefix; the
    // explicit length 4 keeps the embedded zero bytes.
    channel->send(QByteArray("\x00\x92\x01\x80", 4));
    ASSERT_TRUE(runUntil([&] { return server.received.size() == 1; }));
    EXPECT_EQ(server.received[0], QByteArray("\x00\x92\x01\x80", 4));

    // In the other direction, each binary message becomes one packet unchanged.
    server.peer().sendBinaryMessage(QByteArray("\x01\x02\x00\x00\x00", 5));
    ASSERT_TRUE(runUntil([&] { return probe.packets.size() == 1; }));
    EXPECT_EQ(probe.packets[0], QByteArray("\x01\x02\x00\x00\x00", 5));
}

TEST_F(WebSocketChannelTest, IgnoresTextFramesWithoutClosing) {
    connect();
    // The text message is logged and skipped; the binary one after it still arrives, and the
    // connection stays open.
    server.peer().sendTextMessage("not a packet");
    server.peer().sendBinaryMessage("packet");
    ASSERT_TRUE(runUntil([&] { return probe.packets.size() == 1; }));
    EXPECT_EQ(probe.packets[0], "packet");
    EXPECT_TRUE(log.has("Unexpected WebSocket message type: text"));
    EXPECT_EQ(probe.disconnects, 0);

    channel->send("still open");
    ASSERT_TRUE(runUntil([&] { return server.received.size() == 1; }));
}

TEST_F(WebSocketChannelTest, MessagesSentWithTheHandshakeAreNotLost) {
    // Sends two messages as soon as the server accepts, before the client may be done connecting;
    // both must arrive in order.
    server.onConnection = [](QWebSocket& peer) {
        peer.sendBinaryMessage("first");
        peer.sendBinaryMessage("second");
    };
    connect();
    ASSERT_TRUE(runUntil([&] { return probe.packets.size() == 2; }));
    EXPECT_EQ(probe.packets, (std::vector<QByteArray>{"first", "second"}));
}

TEST_F(WebSocketChannelTest, ServerCloseEndsTheStream) {
    connect();
    server.peer().close();
    ASSERT_TRUE(runUntil([&] { return probe.disconnects == 1; }));
    EXPECT_TRUE(log.has("WebSocket stream closed"));
    // The short wait shows the close is reported only once.
    runFor(30ms);
    EXPECT_EQ(probe.disconnects, 1);
}

TEST_F(WebSocketChannelTest, DisconnectClosesWithoutReportingIt) {
    connect();
    QWebSocket& peer = server.peer();
    bool peerClosed = false;
    // Watches the server side, because the channel's own disconnect callback must stay silent.
    QObject::connect(&peer, &QWebSocket::disconnected, [&] { peerClosed = true; });
    channel->disconnect();
    ASSERT_TRUE(runUntil([&] { return peerClosed; }));
    EXPECT_EQ(probe.disconnects, 0);
}

TEST(WebSocketChannelConnect, TearingDownDuringTheHandshakeFailsTheConnect) {
    WebSocketServer server;
    // Tears the channel down before the handshake finishes, once with disconnect and once by
    // destroying it.
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "disconnected");
        ChannelProbe probe;
        auto channel = std::make_unique<ZunaWebSocketBackendChannel>(
            server.pageUrl(), probe.onDisconnect(), probe.onPacket());
        auto outcome = std::make_shared<TaskOutcome<void>>();
        auto running = captureOutcome(channel->connect(), outcome);
        if (destroy) {
            channel.reset();
        } else {
            channel->disconnect();
        }
        ASSERT_TRUE(runUntil([&] { return outcome->done; }));
        ASSERT_TRUE(outcome->error);
        // rfind from position 0 can only match at the start, so this checks that the error begins
        // with the prefix.
        EXPECT_EQ(outcome->error->rfind("WebSocket connect error: ", 0), 0u) << *outcome->error;
        EXPECT_EQ(probe.disconnects, 0);
    }
}

TEST(WebSocketChannelConnect, FailuresNameTheCause) {
    // Listening and then closing gives a loopback port with no listener.
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    const quint16 port = closed.serverPort();
    closed.close();
    const struct {
        QString page;
        std::string cause;
    } cases[] = {
        {QStringLiteral("http://127.0.0.1:%1").arg(port), "refused"},
        {QStringLiteral("http://:%1").arg(port), "Cannot resolve host: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        ChannelProbe probe;
        ZunaWebSocketBackendChannel channel(c.page, probe.onDisconnect(), probe.onPacket());
        const auto outcome = finish(channel.connect());
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->rfind("WebSocket connect error: ", 0), 0u) << *outcome.error;
        // The free port gives a refused connection and the empty host fails name resolution; both
        // errors carry the WebSocket prefix.
        EXPECT_NE(outcome.error->find(c.cause), std::string::npos) << *outcome.error;
        EXPECT_EQ(probe.disconnects, 0);
    }
}

}  // namespace
}  // namespace zuna
