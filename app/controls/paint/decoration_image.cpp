/*
 * Loads the pixels of a decoration image and draws them into a box. fitImage works out, in logical
 * units, which part of the image shows and where it goes for a BoxFit and alignment.
 * paintDecorationImage inverts and filters the pixels, scales the fitted source back to pixels,
 * clips to the decoration's shape, and draws the image once or tiled along the repeated axes. Only
 * memory and file sources are decoded here; network ones return a null image.
 */
#include "decoration_image.h"

#include <QFile>
#include <QPainter>
#include <algorithm>

#include "image_color_filter.h"
#include "utils/debug_log.h"

namespace zuna {
namespace {

// The point of the box that the alignment names.
double aligned(double free, double alignment) {
    // Alignment −1..1 maps to a share of the free space: −1 gives 0, 0 gives half, 1 gives all.
    // With 40 spare units, alignment 0 gives 20.
    return free * (1 + alignment) / 2;
}

}  // namespace

QImage loadDecorationImage(const ImageProvider& provider) {
    QImage image;
    switch (provider.kind) {
        case ImageProvider::Kind::Memory: {
            const auto bytes = provider.bytes.byteData();
            image.loadFromData(bytes.data(), int(bytes.size()));
            break;
        }
        case ImageProvider::Kind::File:
            image.load(QString::fromStdString(provider.location));
            break;
        case ImageProvider::Kind::Network:
            debugLog("Decoration image from the network needs the image cache: " + provider.location);
            return {};
    }
    if (image.isNull()) debugLog("Decoration image could not be decoded");
    return image;
}

FittedImage fitImage(QSizeF image, const QRectF& into, BoxFit fit, const Alignment& alignment) {
    const QSizeF box = into.size();
    QSizeF source = image, target = box;
    // An empty image or box returns empty rectangles, and paintDecorationImage stops on the empty
    // target.
    if (image.isEmpty() || box.isEmpty()) return {};
    const double imageAspect = image.width() / image.height();
    const double boxAspect = box.width() / box.height();
    switch (fit) {
        case BoxFit::Fill:
            break;
        case BoxFit::Contain:
            // Example: a 200×100 image (aspect 2) in a 100×100 box (aspect 1) gets a 100×50
            // target.
            target = imageAspect > boxAspect ? QSizeF(box.width(), box.width() / imageAspect)
                                             : QSizeF(box.height() * imageAspect, box.height());
            break;
        case BoxFit::Cover:
            // Cover crops the source instead. The same 200×100 image keeps a 100×100 part of
            // itself, and the target stays the whole box.
            source = imageAspect > boxAspect ? QSizeF(image.height() * boxAspect, image.height())
                                             : QSizeF(image.width(), image.width() / boxAspect);
            break;
        case BoxFit::FitWidth:
            target = QSizeF(box.width(), box.width() / imageAspect);
            if (target.height() > box.height()) {
                // When the width-fitted image is taller than the box, the source is cropped to the
                // box's proportions and the target to the box's height.
                source = QSizeF(image.width(), image.width() * box.height() / box.width());
                target.setHeight(box.height());
            }
            break;
        case BoxFit::FitHeight:
            target = QSizeF(box.height() * imageAspect, box.height());
            if (target.width() > box.width()) {
                source = QSizeF(image.height() * box.width() / box.height(), image.height());
                target.setWidth(box.width());
            }
            break;
        case BoxFit::None:
            // Pixels keep their size, and the part of the image that does not fit in the box is
            // cropped away.
            source = QSizeF(std::min(image.width(), box.width()), std::min(image.height(), box.height()));
            target = source;
            break;
        case BoxFit::ScaleDown:
            // The natural size is kept unless it exceeds the box, in which case the image is
            // fitted as for Contain.
            target = image;
            if (target.width() > box.width() || target.height() > box.height()) {
                target = imageAspect > boxAspect ? QSizeF(box.width(), box.width() / imageAspect)
                                                 : QSizeF(box.height() * imageAspect, box.height());
            }
            break;
    }
    // The shown part of the image and its place in the box follow the same alignment.
    const QPointF sourceAt(aligned(image.width() - source.width(), alignment.x),
                           aligned(image.height() - source.height(), alignment.y));
    // A negative free space, when the target is larger than the box, moves the target up or left
    // by the same share.
    const QPointF targetAt(into.x() + aligned(box.width() - target.width(), alignment.x),
                           into.y() + aligned(box.height() - target.height(), alignment.y));
    return {QRectF(sourceAt, source), QRectF(targetAt, target)};
}

void paintDecorationImage(QPainter& painter, const QRectF& box, const QPainterPath& clip, const QImage& image,
                          const DecorationImage& decoration) {
    if (image.isNull()) return;
    // Inversion works on a copy, so the caller's image is left unchanged.
    QImage shown = decoration.invertColors ? [&] {
        QImage inverted = image;
        inverted.invertPixels();
        return inverted;
    }()
                                           : image;
    if (decoration.colorFilter) shown = filterImage(shown, *decoration.colorFilter);
    // The image's logical size: its pixels divided by its scale.
    const double scale = decoration.scale > 0 ? decoration.scale : 1.0;
    // Example: scale 2 turns 400×200 pixels into 200×100 units. A scale of 0 or less counts as 1.
    const QSizeF logical(shown.width() / scale, shown.height() / scale);
    FittedImage fitted = fitImage(logical, box, decoration.fit.value_or(BoxFit::ScaleDown), decoration.alignment);
    if (fitted.target.isEmpty()) return;
    // The fitted source is in units, so it is multiplied back to pixel coordinates for drawImage.
    const QRectF source(fitted.source.topLeft() * scale, fitted.source.size() * scale);

    painter.save();
    painter.setClipPath(clip, Qt::IntersectClip);
    // The decoration's opacity is multiplied into the painter's current opacity, after being
    // clamped to 0..1.
    painter.setOpacity(painter.opacity() * std::clamp(decoration.opacity, 0.0, 1.0));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, decoration.filterQuality != FilterQuality::None);
    // Repeats tile the fitted image outwards from where it sits, over the whole box.
    const bool repeatX = decoration.repeat == ImageRepeat::Repeat || decoration.repeat == ImageRepeat::RepeatX;
    const bool repeatY = decoration.repeat == ImageRepeat::Repeat || decoration.repeat == ImageRepeat::RepeatY;
    const QRectF& t = fitted.target;
    // Steps back from the fitted position by whole tiles until it is at or before the box's start.
    // Example: at 30, step 20 and start 0 give 30 − 2·20 = −10.
    auto firstStep = [](double at, double step, double start) { return at - std::ceil((at - start) / step) * step; };
    const double x0 = repeatX ? firstStep(t.x(), t.width(), box.x()) : t.x();
    const double y0 = repeatY ? firstStep(t.y(), t.height(), box.y()) : t.y();
    // Without repeat, the bound of the start + 1 lets the loop run once for a tile at least one
    // unit high or wide.
    for (double y = y0; y < (repeatY ? box.bottom() : t.y() + 1); y += t.height()) {
        for (double x = x0; x < (repeatX ? box.right() : t.x() + 1); x += t.width()) {
            painter.drawImage(QRectF(QPointF(x, y), t.size()), shown, source);
        }
    }
    // Restoring removes the clip, opacity and smoothing set for this image.
    painter.restore();
}

}  // namespace zuna
