#pragma once

#include <optional>

#include "utils/parsers/geometry.h"

namespace zuna {

// The size of a picture box: the width and height asked for within the
// constraints; a side not asked for follows the picture's own size, keeping
// its aspect ratio where the constraints allow. Without a picture (still
// loading, or none) the sides not asked for are as small as allowed.
Size pictureBoxSize(const BoxConstraints& constraints, std::optional<double> width, std::optional<double> height,
                    std::optional<Size> picture);

}  // namespace zuna
