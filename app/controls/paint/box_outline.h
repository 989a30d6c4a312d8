#pragma once

#include <QPointF>
#include <QRectF>
#include <vector>

#include "utils/parsers/geometry.h"

namespace zuna {

// The outline of a box with per-corner radii as points going clockwise from
// the top-left corner, arcs split finely enough to look round. Corners that
// would overlap are scaled down together. Arcs are split as for
// `segmentsOf` (the radius itself by default), so that the outlines of a box
// and of its inset have the same number of points.
std::vector<QPointF> boxOutline(const QRectF& rect, const BorderRadius& radius,
                                const BorderRadius* segmentsOf = nullptr);

// The factor that scales all corners down together so that no two of them
// overlap along an edge of the rectangle (1 when they fit).
double cornerScale(const QRectF& rect, const BorderRadius& radius);

// The same radii for a box inset by d on every side.
BorderRadius insetRadius(const BorderRadius& radius, double d);

}  // namespace zuna
