#pragma once

#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "message.h"

namespace zuna {

// The first byte of every packet.
enum class PacketType : uint8_t {
    message = 0x00,
    dataChannelFrame = 0x01,
};

using Packet = std::vector<uint8_t>;

// 0x00 followed by the MessagePack encoding of [action, body].
Packet encodeMessagePacket(const Message& message);
// 0x01, the channel id as unsigned 32-bit little-endian, then the payload.
Packet encodeDataChannelFrame(uint32_t channelId, std::span<const uint8_t> payload);

// A data-channel frame's payload is a view into the packet, valid as long as
// the packet is.
struct DataChannelFrame {
    uint32_t channelId;
    std::span<const uint8_t> payload;
};

struct DroppedPacket {};

using DecodedPacket = std::variant<DroppedPacket, Message, DataChannelFrame>;

// Empty packets, unknown type bytes and data frames shorter than five bytes
// are dropped with a log line. A protocol message that cannot be decoded
// raises ZunaError.
DecodedPacket decodePacket(std::span<const uint8_t> packet);

}  // namespace zuna
