#pragma once

#include <QPainterPath>
#include <QRectF>

#include "utils/parsers/decoration.h"

class QImage;
class QPainter;

namespace zuna {

// The outline of a box with per-corner radii, each corner clamped so that
// neighbouring corners never overlap.
QPainterPath roundedBoxPath(const QRectF& rect, const BorderRadius& radius);
QPainterPath decorationShape(const QRectF& rect, const BoxDecoration& decoration);

// Paints shadows, fill (colour, then gradient over it), the decoration's
// image (its pixels loaded by the caller, which owns loading), and border
// into rect.
void paintBoxDecoration(QPainter& painter, const QRectF& rect, const BoxDecoration& decoration,
                        const QImage* image = nullptr);

// How far shadows reach outside the box, so the painted item can grow.
double decorationOverhang(const BoxDecoration& decoration);

}  // namespace zuna
