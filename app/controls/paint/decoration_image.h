#pragma once

#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include "utils/parsers/decoration.h"

class QPainter;

namespace zuna {

// The pixels of a decoration image from memory or a local file; a null
// image (logged) when there are none or the provider is on the network,
// which ImageCache fetches instead.
QImage loadDecorationImage(const ImageProvider& provider);

// Where a fitted image goes: the part of the image shown (in its pixels)
// and the box it fills, aligned inside `into`.
struct FittedImage {
    QRectF source;
    QRectF target;
};
FittedImage fitImage(QSizeF image, const QRectF& into, BoxFit fit, const Alignment& alignment);

// Paints the image into the box, fitted, aligned, repeated and faded as
// the decoration says, inside the clip (the decoration's shape).
void paintDecorationImage(QPainter& painter, const QRectF& box, const QPainterPath& clip, const QImage& image,
                          const DecorationImage& decoration);

}  // namespace zuna
