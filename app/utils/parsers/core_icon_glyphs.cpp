/*
 * Answers glyph lookups for the Material and iOS-style icon sets. iconGlyph splits an icon id into
 * its set and index, picks that set's packed table, and builds an IconGlyph from the entry's code
 * point, the font family the entry indexes, and its mirrored flag. Unknown sets yield nothing,
 * leaving them to other lookups.
 */
#include "core_icon_glyphs.h"

#include "icon_glyph_tables.h"
#include "utils/error.h"

namespace zuna {

namespace {

struct Table {
    std::span<const icon_glyph_tables::PackedIconGlyph> glyphs;
    // Used only to name the set in the error message.
    const char* name;
};

std::optional<Table> tableOf(uint32_t iconSet) {
    switch (iconSet) {
        case kMaterialIconSet: return Table{icon_glyph_tables::material(), "Material Design"};
        case kCupertinoIconSet: return Table{icon_glyph_tables::cupertino(), "iOS-style"};
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<IconGlyph> CoreIconGlyphs::iconGlyph(int64_t icon) const {
    auto table = tableOf(iconSetOf(icon));
    if (!table) return std::nullopt;
    uint32_t index = iconIndexOf(icon);
    // An index inside a known set but past the end of its table throws rather than returning
    // nothing.
    if (index >= table->glyphs.size()) {
        throw ZunaError("Icon " + std::to_string(icon) + " is past the end of the " + table->name +
                        " icon set: index " + std::to_string(index) + ", but the set has " +
                        std::to_string(table->glyphs.size()) + " icons.");
    }
    const auto& glyph = table->glyphs[index];
    return IconGlyph{glyph.codePoint, std::string(icon_glyph_tables::fontFamilies()[glyph.font]),
                     "", glyph.mirrored != 0};
}

size_t CoreIconGlyphs::tableSize(uint32_t iconSet) {
    auto table = tableOf(iconSet);
    return table ? table->glyphs.size() : 0;
}

}  // namespace zuna
