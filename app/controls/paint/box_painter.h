#pragma once

#include <QPainterPath>
#include <QRectF>

#include "utils/parsers/decoration.h"

class QPainter;

namespace zuna {

// The outline of a box with per-corner radii, each corner clamped so that
// neighbouring corners never overlap.
QPainterPath roundedBoxPath(const QRectF& rect, const BorderRadius& radius);
QPainterPath decorationShape(const QRectF& rect, const BoxDecoration& decoration);

// Paints shadows, fill (colour, then gradient over it), and border of the
// decoration into rect. Images are drawn by the caller, which owns their
// loading.
void paintBoxDecoration(QPainter& painter, const QRectF& rect, const BoxDecoration& decoration);

// How far shadows reach outside the box, so the painted item can grow.
double decorationOverhang(const BoxDecoration& decoration);

}  // namespace zuna
