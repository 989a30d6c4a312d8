#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "models/value.h"

namespace zuna {

// MessagePack extension types of the protocol. Payloads are UTF-8 text.
enum class ExtensionType : int8_t {
    unknownObject = 0,  // written for values the wire cannot carry; read back as nil
    dateTime = 1,
    timeOfDay = 2,
    duration = 3,
};

// Turns the values that have no MessagePack form of their own into extension
// payloads. Stateless.
class ZunaMsgpackEncoder {
public:
    // The extension code for a value that is not nil, bool, number, text,
    // bytes, list or map.
    static ExtensionType extTypeForObject(const Value& value);
    // The payload for that code; logs the unknown objects it meets.
    static std::string encodeObject(ExtensionType type, const Value& value);
};

// Reads extension payloads back. Codes other than 1, 2 and 3 give nil; a
// malformed payload raises ZunaError.
class ZunaMsgpackDecoder {
public:
    static Value decodeObject(int8_t code, std::span<const char> payload);
};

}  // namespace zuna
