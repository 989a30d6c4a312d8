/*
 * Packs channels into and out of the 0xAARRGGBB layout by shifting and masking one byte per
 * channel.
 */
#pragma once

#include <cstdint>

namespace zuna::theme {

// A colour as 0xAARRGGBB. Generated colours are always opaque.
using Argb = uint32_t;

// Each channel keeps only its low eight bits, so 256 wraps to 0 rather than clamping, and alpha is
// always 0xff.
constexpr Argb argbFromRgb(int red, int green, int blue) {
    return 0xff000000u | (uint32_t(red & 0xff) << 16) | (uint32_t(green & 0xff) << 8) |
           uint32_t(blue & 0xff);
}
constexpr int alphaOf(Argb argb) {
    return int(argb >> 24) & 0xff;
}
constexpr int redOf(Argb argb) {
    return int(argb >> 16) & 0xff;
}
constexpr int greenOf(Argb argb) {
    return int(argb >> 8) & 0xff;
}
constexpr int blueOf(Argb argb) {
    return int(argb) & 0xff;
}

}  // namespace zuna::theme
