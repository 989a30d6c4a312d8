#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "widget_state.h"

namespace zuna {

class Control;

// An icon travels as an integer: bits 16 to 23 name the icon set and the low
// 16 bits index into that set's glyph table.
inline constexpr uint32_t kMaterialIconSet = 1;
inline constexpr uint32_t kCupertinoIconSet = 2;

constexpr uint32_t iconSetOf(int64_t icon) {
    return uint32_t(icon >> 16) & 0xff;
}
constexpr uint32_t iconIndexOf(int64_t icon) {
    return uint32_t(icon) & 0xffff;
}

// A glyph of an icon font.
struct IconGlyph {
    uint32_t codePoint = 0;
    std::string fontFamily;
    std::string fontPackage;
    bool matchTextDirection = false;  // mirrored in right-to-left text
    friend bool operator==(const IconGlyph&, const IconGlyph&) = default;
};

// Turns icon numbers into glyphs. Each extension of the client may provide
// one, for the icon sets it knows; the core extension's covers the Material
// and iOS-style sets. A lookup answers nothing for sets it does not know.
class IconGlyphLookup {
public:
    virtual ~IconGlyphLookup() = default;
    virtual std::optional<IconGlyph> iconGlyph(int64_t icon) const = 0;
};

// An icon number (an integer); nothing for other values. The lookups are
// asked in order and the first answer wins.
std::optional<IconGlyph> parseIconData(const Value& value,
                                       std::span<const IconGlyphLookup* const> lookups);
std::optional<IconGlyph> getIconData(const Control& control, std::string_view name,
                                     std::span<const IconGlyphLookup* const> lookups);

std::optional<WidgetStateValue<IconGlyph>> parseWidgetStateIcon(
    const Value& value, std::span<const IconGlyphLookup* const> lookups,
    std::optional<IconGlyph> fallback = std::nullopt);
std::optional<WidgetStateValue<IconGlyph>> getWidgetStateIcon(
    const Control& control, std::string_view name, std::span<const IconGlyphLookup* const> lookups,
    std::optional<IconGlyph> fallback = std::nullopt);

}  // namespace zuna
