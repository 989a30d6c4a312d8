// Choosing a channel for a page URL, the private-host rule, and the two channels without transport.
#include <gtest/gtest.h>

#include <QHostAddress>

#include "channel_test_support.h"
#include "transport/javascript_backend_channel.h"
#include "transport/mock_backend_channel.h"
#include "transport/private_host.h"
#include "transport/socket_backend_channel.h"
#include "transport/websocket_backend_channel.h"

namespace zuna {
namespace {

using namespace zuna::test;

TEST(PrivateAddress, Ipv4RangesAndIpv6Rules) {
    const struct {
        const char* address;
        AddressOrigin origin;
        bool isPrivate;
    } cases[] = {
        {"127.0.0.1", AddressOrigin::literal, true},
        {"127.255.255.254", AddressOrigin::resolved, true},
        {"128.0.0.1", AddressOrigin::literal, false},
        {"192.168.1.5", AddressOrigin::literal, true},
        {"192.169.0.1", AddressOrigin::literal, false},
        {"172.16.0.1", AddressOrigin::literal, true},
        {"172.31.255.255", AddressOrigin::literal, true},
        {"172.15.255.255", AddressOrigin::literal, false},
        {"172.32.0.0", AddressOrigin::literal, false},
        {"10.200.3.4", AddressOrigin::resolved, true},
        {"11.0.0.1", AddressOrigin::literal, false},
        {"8.8.8.8", AddressOrigin::resolved, false},
        // Resolved IPv6: loopback and link-local only.
        {"::1", AddressOrigin::resolved, true},
        {"fe80::1", AddressOrigin::resolved, true},
        {"fd00::1", AddressOrigin::resolved, false},
        {"a00::1", AddressOrigin::resolved, false},
        // IPv6 literals: their first four bytes against the IPv4 ranges.
        {"::1", AddressOrigin::literal, false},
        {"fe80::1", AddressOrigin::literal, false},
        {"a00::1", AddressOrigin::literal, true},
        {"c0a8:105::", AddressOrigin::literal, true},
    };
    // The stream message names the address and its origin, since the same address appears with
    // both origins.
    for (const auto& c : cases) {
        EXPECT_EQ(isPrivateAddress(QHostAddress(c.address), c.origin), c.isPrivate)
            << c.address << (c.origin == AddressOrigin::literal ? " literal" : " resolved");
    }
}

// isPrivateHost decides literals by their text, with the literal rules above, and looks up names
// first.
TEST(PrivateHost, LiteralsAreTakenAsWrittenAndNamesAreResolved) {
    const struct {
        const char* host;
        bool isPrivate;
    } cases[] = {
        {"192.168.1.5", true},
        {"8.8.8.8", false},  // judged without any lookup
        {"::1", false},
        {"localhost", true},  // from the hosts file
    };
    for (const auto& c : cases) {
        const auto outcome = finish(isPrivateHost(c.host));
        // value is empty both when the task threw and when it ran out of time, so the message
        // shows whichever happened.
        ASSERT_TRUE(outcome.value) << c.host << ": " << outcome.error.value_or("timed out");
        EXPECT_EQ(*outcome.value, c.isPrivate) << c.host;
    }
}

TEST(PrivateHost, UnresolvableHostFails) {
    const auto outcome = finish(isPrivateHost(""));
    ASSERT_TRUE(outcome.error);
    // The empty host name is appended to the message, leaving it ending in ": ".
    EXPECT_EQ(*outcome.error, "Cannot resolve host: ");
}

TEST(ChannelForUrl, PicksTheChannelByAddress) {
    auto noDisconnect = [] {};
    auto noPacket = [](const QByteArray&) {};
    auto make = [&](const char* url, bool forcePyodide = false) {
        return createChannelForUrl(url, forcePyodide, noDisconnect, noPacket);
    };
    EXPECT_TRUE(dynamic_cast<ZunaWebSocketBackendChannel*>(make("http://127.0.0.1:8550").get()));
    EXPECT_TRUE(dynamic_cast<ZunaWebSocketBackendChannel*>(make("https://host/app").get()));
    EXPECT_TRUE(dynamic_cast<ZunaMockBackendChannel*>(make("mock").get()));
    EXPECT_TRUE(dynamic_cast<ZunaSocketBackendChannel*>(make("tcp://127.0.0.1:8550").get()));
    EXPECT_TRUE(dynamic_cast<ZunaSocketBackendChannel*>(make("/run/app.sock").get()));
    // Only the exact text "mock" selects the mock channel; "mock2" falls through to a socket
    // channel.
    EXPECT_TRUE(dynamic_cast<ZunaSocketBackendChannel*>(make("mock2").get()));
    EXPECT_TRUE(dynamic_cast<ZunaJavaScriptBackendChannel*>(make("http://h:1", true).get()));
    EXPECT_TRUE(dynamic_cast<ZunaJavaScriptBackendChannel*>(make("mock", true).get()));
}

TEST(ChannelForUrl, UnixSocketsAreLocalBeforeConnecting) {
    auto channel = createChannelForUrl(
        "/run/app.sock", false, [] {}, [](const QByteArray&) {});
    EXPECT_TRUE(channel->isLocalConnection());
    // Unix sockets are local before any connect, with a 200 ms default reconnect interval.
    EXPECT_EQ(channel->defaultReconnectIntervalMs(), 200);
}

TEST(MockChannel, LogsInsteadOfSending) {
    LogCapture log;
    ZunaMockBackendChannel channel(std::chrono::milliseconds(10));
    const auto connected = finish(channel.connect());
    ASSERT_TRUE(connected.value);
    EXPECT_TRUE(log.has("Connected to the Mock Zuna backend channel"));

    // The log shows the first byte as the type and the whole size as len; an empty packet has no
    // first byte and logs type=none.
    channel.send(QByteArray("\x01\x02\x00\x00\x00", 5));
    channel.send(QByteArray());
    channel.disconnect();
    EXPECT_TRUE(log.has("Send packet: type=1 len=5"));
    EXPECT_TRUE(log.has("Send packet: type=none len=0"));
    EXPECT_TRUE(log.has("Disconnected from the Mock Zuna backend channel"));
}

TEST(JavaScriptChannel, ConnectsAtOnceWithoutTransport) {
    ZunaJavaScriptBackendChannel channel;
    // With a zero limit runUntil processes no events, so this passes only if connect() finishes
    // synchronously, inside finish() itself.
    const auto connected = finish(channel.connect(), std::chrono::milliseconds(0));
    EXPECT_TRUE(connected.value);
    EXPECT_EQ(channel.defaultReconnectIntervalMs(), 10);
}

}  // namespace
}  // namespace zuna
