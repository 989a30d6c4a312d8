#pragma once

#include <memory>

#include "utils/parsers/image_source.h"

namespace zuna {
class ThemeLookup;
}

namespace zuna::theme {

// What parsing a theme record's values needs: the base theme, which colour
// names inside the record resolve against, and where assets (decoration
// images) are found.
struct RecordContext {
    std::shared_ptr<const ThemeLookup> colorsFrom;
    AssetLocation assets;
};

}  // namespace zuna::theme
