#pragma once

#include "icons.h"

namespace zuna {

// The core extension's icon sets: Material Design (kMaterialIconSet) and
// iOS-style (kCupertinoIconSet), drawn with the icon fonts the client ships.
// Other sets are left to other extensions. An index past the end of a known
// set's table is a ZunaError.
class CoreIconGlyphs : public IconGlyphLookup {
public:
    std::optional<IconGlyph> iconGlyph(int64_t icon) const override;

    // The number of glyphs in a set's table; 0 for sets not answered here.
    static size_t tableSize(uint32_t iconSet);
};

}  // namespace zuna
