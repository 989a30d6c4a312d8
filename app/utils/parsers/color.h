#pragma once

#include <cstdint>

namespace zuna {

// An sRGB colour with each channel a double in 0..1. Doubles rather than 8-bit
// channels because an opacity suffix ("red,0.5") sets the alpha to any value,
// and rounding it to a byte would change what the Python program asked for.
struct Color {
    double a = 0;
    double r = 0;
    double g = 0;
    double b = 0;

    // From the 32-bit AARRGGBB form in which palettes are usually written.
    static constexpr Color fromArgb(uint32_t argb) {
        return {double((argb >> 24) & 0xff) / 255.0, double((argb >> 16) & 0xff) / 255.0,
                double((argb >> 8) & 0xff) / 255.0, double(argb & 0xff) / 255.0};
    }
    // Each channel rounded to the nearest byte.
    constexpr uint32_t toArgb() const {
        return (byteOf(a) << 24) | (byteOf(r) << 16) | (byteOf(g) << 8) | byteOf(b);
    }
    constexpr Color withAlpha(double alpha) const { return {alpha, r, g, b}; }
    // That colour laid over this one (a state layer over a surface).
    constexpr Color overlaid(Color over) const {
        const double alpha = over.a + a * (1 - over.a);
        if (alpha <= 0) return {};
        auto mix = [&](double o, double u) { return (o * over.a + u * a * (1 - over.a)) / alpha; };
        return {alpha, mix(over.r, r), mix(over.g, g), mix(over.b, b)};
    }

    friend bool operator==(const Color&, const Color&) = default;

private:
    static constexpr uint32_t byteOf(double channel) {
        const double c = channel < 0 ? 0 : channel > 1 ? 1 : channel;
        return uint32_t(c * 255.0 + 0.5);
    }
};

}  // namespace zuna
