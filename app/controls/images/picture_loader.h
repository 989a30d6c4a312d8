#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "picture_source.h"
#include "utils/parsers/effects.h"

class QSvgRenderer;

namespace zuna {

class ImageCache;

// A picture ready to draw: raster pixels or a parsed SVG document, or the
// reason there is none.
struct LoadedPicture {
    QImage raster;
    std::shared_ptr<QSvgRenderer> svg;
    QString error;  // empty when loaded
    bool ok() const { return error.isEmpty(); }
};

// How raster pixels are prepared: decoded at a smaller size (either side
// alone keeps the aspect ratio) and with a colour blended onto them.
struct RasterOptions {
    std::optional<int64_t> cacheWidth, cacheHeight;
    std::optional<ColorFilter> colorFilter;
    friend bool operator==(const RasterOptions&, const RasterOptions&) = default;
};

// Loads a picture without blocking the UI thread: files are read and every
// picture is decoded on a pool thread, URLs are fetched through the image
// cache (raster) or its network access (SVG, status 200 required), and SVG
// files go through the process's file-picture cache. `done` runs on the
// receiver's thread, never after the receiver is gone.
void loadPicture(const PictureSource& source, const RasterOptions& options, ImageCache* images, QObject* receiver,
                 std::function<void(LoadedPicture)> done);

// The same work for encoded bytes, on the calling thread: a raster image,
// or an SVG document when `svg` is set.
LoadedPicture decodePicture(const QByteArray& bytes, bool svg, const RasterOptions& options);

}  // namespace zuna
