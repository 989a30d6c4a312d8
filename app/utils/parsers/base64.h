#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace zuna {

// Decodes standard or URL-safe Base64 whose length is a multiple of four,
// with at most two "=" at the end. Nothing when the text is not such Base64.
std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);

}  // namespace zuna
