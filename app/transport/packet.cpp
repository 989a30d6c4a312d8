/*
 * Frames protocol traffic as packets whose first byte selects the kind: a MessagePack-encoded
 * message or a data-channel frame carrying a channel id and raw payload. decodePacket dispatches
 * on that byte, returning a Message, a DataChannelFrame viewing the input, or DroppedPacket after
 * logging; message decoding errors propagate as ZunaError.
 */
#include "packet.h"

#include <cstdio>

#include "msgpack_codec.h"
#include "utils/debug_log.h"
#include "utils/error.h"

namespace zuna {

Packet encodeMessagePacket(const Message& message) {
    Packet packet;
    packet.push_back(static_cast<uint8_t>(PacketType::message));
    // The encoding is appended after the type byte already in the packet.
    encodeMsgpack(Value(message.toList()), packet);
    return packet;
}

Packet encodeDataChannelFrame(uint32_t channelId, std::span<const uint8_t> payload) {
    Packet packet(5 + payload.size());
    packet[0] = static_cast<uint8_t>(PacketType::dataChannelFrame);
    // The id is written least significant byte first, so channel 0x0102 becomes 02 01 00 00.
    for (int i = 0; i < 4; ++i) packet[1 + i] = static_cast<uint8_t>(channelId >> (8 * i));
    std::copy(payload.begin(), payload.end(), packet.begin() + 5);
    return packet;
}

DecodedPacket decodePacket(std::span<const uint8_t> packet) {
    if (packet.empty()) {
        debugLog("Dropping empty packet");
        return DroppedPacket{};
    }
    switch (packet[0]) {
        case static_cast<uint8_t>(PacketType::message): {
            // The subspan skips the type byte; errors from decodeMsgpack and fromList propagate to
            // the caller.
            const Value value = decodeMsgpack(packet.subspan(1));
            if (!value.isList()) throw ZunaError("Message must be an array: " + value.toString());
            return Message::fromList(value.list());
        }
        case static_cast<uint8_t>(PacketType::dataChannelFrame): {
            if (packet.size() < 5) {
                debugLog("Dropping malformed data channel frame (len=" +
                         std::to_string(packet.size()) + ")");
                return DroppedPacket{};
            }
            // Reassembles the little-endian id written by encodeDataChannelFrame.
            const uint32_t id = uint32_t(packet[1]) | uint32_t(packet[2]) << 8 |
                                uint32_t(packet[3]) << 16 | uint32_t(packet[4]) << 24;
            // A five-byte packet gives an empty payload.
            return DataChannelFrame{id, packet.subspan(5)};
        }
        default: {
            char hex[8];
            // A byte prints as at most two hex digits, so the buffer always holds it with its
            // terminator.
            std::snprintf(hex, sizeof hex, "%x", packet[0]);
            debugLog(std::string("Dropping packet with unknown type byte 0x") + hex);
            return DroppedPacket{};
        }
    }
}

}  // namespace zuna
