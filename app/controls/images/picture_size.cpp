#include "picture_size.h"

#include <algorithm>
#include <cmath>

#include "layout/box_constraints.h"

namespace zuna {
namespace {

// Within the constraints, as near to the size as possible while keeping its
// aspect ratio: the sides that must shrink or grow pull the other along.
Size keepingAspect(const BoxConstraints& c, Size size) {
    if (isTight(c)) return smallest(c);
    if (size.width <= 0 || size.height <= 0) return constrain(c, Size{0, 0});
    const double aspect = size.width / size.height;
    double width = size.width, height = size.height;
    if (width > c.maxWidth) width = c.maxWidth, height = width / aspect;
    if (height > c.maxHeight) height = c.maxHeight, width = height * aspect;
    if (width < c.minWidth) width = c.minWidth, height = width / aspect;
    if (height < c.minHeight) height = c.minHeight, width = height * aspect;
    return constrain(c, Size{width, height});
}

}  // namespace

Size pictureBoxSize(const BoxConstraints& constraints, std::optional<double> width, std::optional<double> height,
                    std::optional<Size> picture) {
    const BoxConstraints c = enforce(tightFor(width, height), constraints);
    if (!picture || picture->width <= 0 || picture->height <= 0) return smallest(c);
    return keepingAspect(c, *picture);
}

}  // namespace zuna
