#pragma once

#include <QImage>

namespace zuna {

struct ColorFilter;

// The image with the filter's colour blended onto every pixel (the colour
// is the source, the pixel the destination). Blend modes that Qt's painter
// lacks and that are not a per-channel product (hue, saturation, colour,
// luminosity) leave the image as it is, with a log line.
QImage filterImage(const QImage& image, const ColorFilter& filter);

}  // namespace zuna
