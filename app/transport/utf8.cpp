#include "utf8.h"

#include <cstdint>
#include <cstring>

namespace zuna {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed character at the start of `bytes`, or 0 when
// it is ill-formed; `maximal` then holds how many bytes one U+FFFD replaces.
size_t characterLength(const unsigned char* bytes, size_t left, size_t& maximal) {
    const unsigned char lead = bytes[0];
    size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        maximal = 1;
        return 0;
    }
    for (size_t i = 1; i < length; ++i) {
        const unsigned char lo = i == 1 ? low : 0x80, hi = i == 1 ? high : 0xBF;
        if (i >= left || bytes[i] < lo || bytes[i] > hi) {
            maximal = i;
            return 0;
        }
    }
    return length;
}

// How many bytes from `from` on are well-formed; ASCII goes eight at a time.
size_t validPrefix(const unsigned char* bytes, size_t size, size_t from) {
    size_t i = from;
    while (i < size) {
        if (i + 8 <= size) {
            uint64_t word;
            std::memcpy(&word, bytes + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        size_t maximal = 0;
        const size_t length = characterLength(bytes + i, size - i, maximal);
        if (length == 0) return i;
        i += length;
    }
    return i;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    return validPrefix(reinterpret_cast<const unsigned char*>(text.data()), text.size(), 0) == text.size();
}

std::string toValidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::string out;
    out.reserve(text.size() + kReplacement.size());
    size_t i = 0;
    while (i < text.size()) {
        const size_t valid = validPrefix(bytes, text.size(), i);
        out.append(text.substr(i, valid - i));
        i = valid;
        if (i == text.size()) break;
        size_t maximal = 0;
        characterLength(bytes + i, text.size() - i, maximal);
        out.append(kReplacement);
        i += maximal;
    }
    return out;
}

}  // namespace zuna
