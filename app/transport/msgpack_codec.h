#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "models/value.h"

namespace zuna {

// Appends the MessagePack encoding of value: smallest integer forms, doubles
// as float 64, bytes as bin, date-times, times of day and durations as their
// extension types. Raises ZunaError for containers or payloads too big for
// the format.
void encodeMsgpack(const Value& value, std::vector<uint8_t>& out);
std::vector<uint8_t> encodeMsgpack(const Value& value);

// Decodes one MessagePack value in one pass (trailing bytes are ignored).
// Accepts every format; text that is not UTF-8 has its ill-formed bytes
// replaced by U+FFFD. Raises ZunaError for malformed, truncated or too
// deeply nested data; never allocates more than the data can justify.
Value decodeMsgpack(std::span<const uint8_t> data);

// Nesting deeper than this is refused, so that building, copying and freeing
// the decoded value cannot exhaust the stack.
inline constexpr size_t kMaxMsgpackDepth = 1024;

}  // namespace zuna
