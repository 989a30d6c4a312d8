/*
 * Tests the packet layer on top of the msgpack codec: decodePacket turns raw bytes into a
 * DecodedPacket variant holding a Message, a DataChannelFrame or a DroppedPacket, and the encode
 * functions build those bytes. The first byte picks the kind. Type 0 is a message, whose msgpack
 * is a two-element list of action code and body map. Type 1 is a data channel frame: a four-byte
 * channel id, low byte first, then the raw payload. Empty packets, short frames and unknown type
 * bytes are dropped with exactly one log line, while malformed type-0 data throws ZunaError and
 * logs nothing.
 */
#include "transport/packet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transport/message.h"
#include "transport/msgpack_codec.h"
#include "support/log_capture.h"
#include "utils/debug_log.h"
#include "utils/error.h"

namespace zuna {

namespace {

using Bytes = std::vector<uint8_t>;

// Narrows each int to a byte, so hex values and character literals can share one list; values
// outside 0..255 wrap modulo 256.
Bytes bytes(std::initializer_list<int> values) {
    Bytes out;
    for (int v : values) out.push_back(uint8_t(v));
    return out;
}

class PacketTest : public ::testing::Test {
protected:
    // Shared by every test; tests that expect no drop check that it stays empty.
    test::LogCapture log;

    // Decodes a packet that must be dropped and returns the one line logged.
    std::string droppedWithLog(const Bytes& packet) {
        // Clearing first means only this decode's lines count, not lines from earlier calls in the
        // same test.
        log.clear();
        const DecodedPacket decoded = decodePacket(packet);
        EXPECT_TRUE(std::holds_alternative<DroppedPacket>(decoded));
        const auto& lines = log.lines();
        // Any count other than one yields a placeholder such as "(0 lines)", so the failing
        // EXPECT_EQ shows how many lines there were.
        return lines.size() == 1 ? lines[0] : "(" + std::to_string(lines.size()) + " lines)";
    }
};

TEST_F(PacketTest, MessagePacketIsTypeZeroAndTheActionBodyArray) {
    Map body;
    body.set(Value("target"), Value(5));
    body.set(Value("name"), Value("click"));
    // Expected: type byte 0, then the msgpack list of action code 3 and the body map, with keys in
    // insertion order (target before name).
    const Packet packet = encodeMessagePacket(Message{MessageAction::controlEvent, body});
    const Bytes expected =
        bytes({0x00, 0x92, 0x03, 0x82, 0xa6, 't', 'a', 'r', 'g', 'e', 't', 0x05, 0xa4, 'n', 'a',
               'm', 'e', 0xa5, 'c', 'l', 'i', 'c', 'k'});
    EXPECT_EQ(packet, expected);
}

TEST_F(PacketTest, EveryActionSurvivesEncodeAndDecode) {
    // Codes 1 to 7 are exactly the valid actions, per the table in ActionCodesAreTheWireNumbers.
    for (int code = 1; code <= 7; ++code) {
        const auto action = static_cast<MessageAction>(code);
        Map body;
        // A list mixing an int, a negative Duration and text checks that nested values survive the
        // round trip, not just scalars.
        body.set(Value("k"), Value(List{code, Duration{-5}, "text"}));
        const DecodedPacket decoded = decodePacket(encodeMessagePacket(Message{action, body}));
        ASSERT_TRUE(std::holds_alternative<Message>(decoded)) << code;
        const Message& message = std::get<Message>(decoded);
        EXPECT_EQ(message.action, action) << code;
        EXPECT_TRUE(message.body == body) << code;
        // A valid message must decode without logging anything.
        EXPECT_TRUE(log.lines().empty());
    }
}

TEST_F(PacketTest, ActionCodesAreTheWireNumbers) {
    // Both neighbours of the valid range map to nullopt, and INT64_MIN + 1 checks that a far
    // negative value is rejected too.
    const std::pair<int64_t, std::optional<MessageAction>> cases[] = {
        {0, std::nullopt},
        {1, MessageAction::registerClient},
        {2, MessageAction::patchControl},
        {3, MessageAction::controlEvent},
        {4, MessageAction::updateControl},
        {5, MessageAction::invokeControlMethod},
        {6, MessageAction::sessionCrashed},
        {7, MessageAction::pythonOutput},
        {8, std::nullopt},
        {-1, std::nullopt},
        // Would be 1 and 7 if cut to 32 bits.
        {(int64_t(1) << 32) + 1, std::nullopt},
        {(int64_t(1) << 32) + 7, std::nullopt},
        {INT64_MIN + 1, std::nullopt},
    };
    for (const auto& [code, action] : cases) EXPECT_EQ(messageActionFromValue(code), action) << code;
}

TEST_F(PacketTest, MessageListRoundTrip) {
    Map body;
    body.set(Value("id"), Value(3));
    const Message message{MessageAction::patchControl, body};
    // toList yields [action code, body], the same shape a message packet carries after its type
    // byte.
    const List list = message.toList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], Value(2));
    ASSERT_TRUE(list[1].isMap());
    EXPECT_TRUE(list[1].map() == body);
    const Message back = Message::fromList(list);
    EXPECT_EQ(back.action, MessageAction::patchControl);
    EXPECT_TRUE(back.body == body);
}

// The msgpack after the type byte, and what is wrong with it.
struct BadMessage {
    const char* what;
    Bytes msgpack;
    // False for bytes decodeMsgpack cannot parse; for those entries the Message::fromList check is
    // skipped.
    bool readableMsgpack = true;
};

const BadMessage kBadMessages[] = {
    {"not an array", bytes({0x01})},
    {"a map", bytes({0x81, 0x01, 0x80})},
    {"empty array", bytes({0x90})},
    {"one element", bytes({0x91, 0x01})},
    {"three elements", bytes({0x93, 0x01, 0x80, 0xc0})},
    {"action 0", bytes({0x92, 0x00, 0x80})},
    {"action 8", bytes({0x92, 0x08, 0x80})},
    {"action -1", bytes({0x92, 0xff, 0x80})},
    {"action 2^32+1", bytes({0x92, 0xcf, 0, 0, 0, 1, 0, 0, 0, 1, 0x80})},
    {"action as text", bytes({0x92, 0xa1, '1', 0x80})},
    {"action nil", bytes({0x92, 0xc0, 0x80})},
    {"body nil", bytes({0x92, 0x01, 0xc0})},
    {"body a list", bytes({0x92, 0x01, 0x90})},
    {"body text", bytes({0x92, 0x01, 0xa0})},
    {"truncated", bytes({0x92, 0x01}), false},
    {"invalid byte", bytes({0x92, 0x01, 0xc1}), false},
};

TEST_F(PacketTest, MalformedMessagesAreErrorsNotDrops) {
    for (const auto& c : kBadMessages) {
        // Prepending type byte 0 sends each case down the message path of the decoder.
        Bytes packet = {0x00};
        packet.insert(packet.end(), c.msgpack.begin(), c.msgpack.end());
        EXPECT_THROW(decodePacket(packet), ZunaError) << c.what;
        // Message::fromList applies the same rules to an already decoded value.
        if (c.readableMsgpack) {
            const Value value = decodeMsgpack(c.msgpack);
            // Values that are not lists cannot be passed to fromList, so only list-shaped cases
            // are checked there.
            if (value.isList()) {
                EXPECT_THROW(Message::fromList(value.list()), ZunaError) << c.what;
            }
        }
    }
    // Malformed messages throw rather than being dropped, so none of them may log.
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PacketTest, TypeByteAloneIsAMessageWithNoData) {
    // A type-0 packet with nothing after it counts as malformed, not as an empty packet to drop.
    EXPECT_THROW(decodePacket(bytes({0x00})), ZunaError);
}

TEST_F(PacketTest, EmptyPacketIsDropped) {
    EXPECT_EQ(droppedWithLog({}), "Dropping empty packet");
}

TEST_F(PacketTest, DataChannelFrameLayout) {
    const Bytes payload = bytes({0xaa, 0xbb, 0x00});
    // Layout: type byte 1, the channel id low byte first, then the payload verbatim, so 0x04030201
    // becomes 01 02 03 04.
    EXPECT_EQ(encodeDataChannelFrame(0x04030201, payload),
              bytes({0x01, 0x01, 0x02, 0x03, 0x04, 0xaa, 0xbb, 0x00}));
    // An empty payload gives the smallest frame, five bytes.
    EXPECT_EQ(encodeDataChannelFrame(0xffffffff, {}), bytes({0x01, 0xff, 0xff, 0xff, 0xff}));
}

TEST_F(PacketTest, DataChannelFramePayloadIsAViewIntoThePacket) {
    // Covers id 0 with no payload, an id with the top bit set, and a 100000-byte payload.
    const std::pair<uint32_t, Bytes> cases[] = {
        {0, {}},
        {0x80000001, bytes({0x42})},
        {0xffffffff, Bytes(100000, 0x5a)},
    };
    for (const auto& [id, payload] : cases) {
        const Packet packet = encodeDataChannelFrame(id, payload);
        const DecodedPacket decoded = decodePacket(packet);
        ASSERT_TRUE(std::holds_alternative<DataChannelFrame>(decoded)) << id;
        const auto& frame = std::get<DataChannelFrame>(decoded);
        EXPECT_EQ(frame.channelId, id);
        EXPECT_EQ(Bytes(frame.payload.begin(), frame.payload.end()), payload) << id;
        // Five header bytes: the type byte plus four id bytes.
        EXPECT_EQ(frame.payload.size(), packet.size() - 5) << id;
        if (!payload.empty()) {
            // Pointer equality proves the payload refers into the packet rather than a copy; an
            // empty view's pointer is not compared.
            EXPECT_EQ(frame.payload.data(), packet.data() + 5) << id;
        }
    }
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PacketTest, ShortDataChannelFramesAreDropped) {
    // Lengths 1 to 4 carry type byte 1 but fewer than the four id bytes; the log line reports the
    // length.
    for (size_t n = 1; n < 5; ++n) {
        Bytes packet(n, 0x07);
        packet[0] = 0x01;
        EXPECT_EQ(droppedWithLog(packet),
                  "Dropping malformed data channel frame (len=" + std::to_string(n) + ")");
    }
}

TEST_F(PacketTest, UnknownTypeBytesAreDropped) {
    const std::pair<uint8_t, const char*> cases[] = {
        {0x02, "0x2"}, {0x07, "0x7"}, {0x10, "0x10"}, {0x7f, "0x7f"}, {0xab, "0xab"}, {0xff, "0xff"},
    };
    for (const auto& [type, hex] : cases) {
        // Followed by what would be a valid message, so only the type byte decides.
        Packet packet = encodeMessagePacket(Message{MessageAction::registerClient, Map{}});
        packet[0] = type;
        EXPECT_EQ(droppedWithLog(packet), std::string("Dropping packet with unknown type byte ") + hex);
        // The same type byte with no data after it must be dropped the same way.
        EXPECT_EQ(droppedWithLog(Bytes{type}), std::string("Dropping packet with unknown type byte ") + hex);
    }
}

}  // namespace
}  // namespace zuna
