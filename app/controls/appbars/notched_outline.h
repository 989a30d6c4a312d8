#pragma once

#include <QPainterPath>
#include <QRectF>
#include <optional>

#include "utils/parsers/geometry.h"
#include "utils/parsers/notched_shape.h"

namespace zuna {

// A bottom bar's outline: its box with rounded corners, less a notch around
// a docked button where the button overlaps it: the button's box grown by
// the margin, as a circle ("circular") or in the guest's own shape ("auto";
// a Material 3 floating button's rounded square when the record names none).
// Without a shape or a button, or when they do not meet, the plain box.
QPainterPath notchedOutline(const QRectF& bar, const BorderRadius& radius,
                            const std::optional<NotchedShape>& shape,
                            const std::optional<QRectF>& button, double margin);

}  // namespace zuna
