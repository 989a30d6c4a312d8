#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The glyph tables of the core icon sets. Their data is generated, together
// with the Python side's icon constants, by tools/icons/generate.py, so that
// both number the icons alike.
namespace zuna::icon_glyph_tables {

// A glyph in four bytes: the tables are thousands of entries long and are
// linked into every client.
struct PackedIconGlyph {
    uint32_t codePoint : 21;
    uint32_t font : 3;      // index into fontFamilies()
    uint32_t mirrored : 1;  // drawn mirrored in right-to-left text
};

std::span<const std::string_view> fontFamilies();
std::span<const PackedIconGlyph> material();   // the Material Design set
std::span<const PackedIconGlyph> cupertino();  // the iOS-style set

}  // namespace zuna::icon_glyph_tables
