/*
 * Turns a classified picture source into a LoadedPicture without blocking the caller: in-memory
 * bytes and inline markup are decoded, raster files are read and decoded, and SVG files are read
 * through FilePictureCache, all on the global thread pool; URLs go through ImageCache, its cached
 * fetch for raster images and its network access for SVG. Every path ends in the same done
 * callback, and all but the missing-cache case deliver it on the receiver's thread. Raster results
 * may be shrunk to the cache dimensions and colour-filtered.
 */
#include "picture_loader.h"

#include <QBuffer>
#include <QFile>
#include <QCoreApplication>
#include <QFuture>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPromise>
#include <QSvgRenderer>
#include <QThreadPool>

#include "controls/paint/image_cache.h"
#include "controls/paint/image_color_filter.h"
#include "file_picture_cache.h"
#include "utils/debug_log.h"

namespace zuna {
namespace {

// Runs work on a pool thread and hands its result to done on the receiver's
// thread; a receiver gone by then cancels the hand-over.
void offThread(QObject* receiver, std::function<LoadedPicture()> work, std::function<void(LoadedPicture)> done) {
    // The promise is shared with the pool task so it outlives this function; the continuation is
    // bound to the receiver as its context, which ties delivery to the receiver's thread and
    // lifetime.
    auto promise = std::make_shared<QPromise<LoadedPicture>>();
    QFuture<LoadedPicture> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        promise->addResult(work());
        promise->finish();
    });
    future.then(receiver, [done = std::move(done)](const LoadedPicture& picture) { done(picture); });
}

// The decode size for the cache dimensions: one side given scales the other
// with the image.
QSize scaledSize(QSize natural, const RasterOptions& options) {
    // Example: a 400x200 image with only cacheWidth 100 decodes at 100x50; with both sides given
    // the exact size is used and the aspect ratio is not kept. An unknown natural size means no
    // scaling.
    if (!options.cacheWidth && !options.cacheHeight) return {};
    if (natural.isEmpty()) return {};
    const double w = options.cacheWidth ? double(*options.cacheWidth) : 0;
    const double h = options.cacheHeight ? double(*options.cacheHeight) : 0;
    if (w > 0 && h > 0) return QSize(int(w), int(h));
    // std::max keeps a very wide or tall image from rounding its other side down to zero.
    if (w > 0) return QSize(int(w), std::max(1, int(std::lround(w * natural.height() / natural.width()))));
    if (h > 0) return QSize(std::max(1, int(std::lround(h * natural.width() / natural.height()))), int(h));
    return {};
}

LoadedPicture decodeRaster(const QByteArray& bytes, const RasterOptions& options) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Applies the orientation stored in the image metadata.
    reader.setAutoTransform(true);
    // Setting the scaled size before read lets the reader decode straight to the smaller size
    // instead of scaling afterwards.
    if (const QSize size = scaledSize(reader.size(), options); !size.isEmpty()) reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull()) return {{}, nullptr, reader.errorString()};
    if (options.colorFilter) image = filterImage(image, *options.colorFilter);
    return {std::move(image), nullptr, {}};
}

LoadedPicture parseSvg(const QByteArray& bytes) {
    auto renderer = std::make_shared<QSvgRenderer>();
    if (bytes.isEmpty() || !renderer->load(bytes) || !renderer->isValid()) {
        return {{}, nullptr, QStringLiteral("not a valid SVG document")};
    }
    // Made here, drawn on the UI side: it must not belong to a pool thread.
    if (QCoreApplication::instance()) renderer->moveToThread(QCoreApplication::instance()->thread());
    return {{}, std::move(renderer), {}};
}

// An image fetched whole by the cache, brought to the decode size and tint.
LoadedPicture prepared(QImage image, const RasterOptions& options) {
    const QSize size = scaledSize(image.size(), options);
    // The cache has already decoded at full size, so scaling happens here after the fact;
    // scaledSize has already settled the aspect ratio, hence IgnoreAspectRatio.
    if (!size.isEmpty()) image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (options.colorFilter) image = filterImage(image, *options.colorFilter);
    return {std::move(image), nullptr, {}};
}

void fetchSvg(const QString& url, ImageCache* images, QObject* receiver, std::function<void(LoadedPicture)> done) {
    debugLog("Load SVG picture from URL: " + url.toStdString());
    QNetworkReply* reply = images->network()->get(QNetworkRequest(QUrl(url)));
    QObject::connect(reply, &QNetworkReply::finished, receiver, [reply, receiver, done = std::move(done)] {
        reply->deleteLater();
        // Status 0 means no HTTP response arrived, so the reply's network error text is used
        // instead; any other non-200 code, redirects included, fails as "HTTP" plus the code.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status != 200) {
            const QString why = status ? QStringLiteral("HTTP %1").arg(status) : reply->errorString();
            done({{}, nullptr, why});
            return;
        }
        const QByteArray bytes = reply->readAll();
        // Only the download happens on this thread; parsing is handed to the pool like other SVG
        // sources.
        offThread(receiver, [bytes] { return parseSvg(bytes); }, done);
    });
    // A receiver gone first takes its request with it.
    QObject::connect(receiver, &QObject::destroyed, reply, &QNetworkReply::abort);
}

}  // namespace

LoadedPicture decodePicture(const QByteArray& bytes, bool svg, const RasterOptions& options) {
    return svg ? parseSvg(bytes) : decodeRaster(bytes, options);
}

void loadPicture(const PictureSource& source, const RasterOptions& options, ImageCache* images, QObject* receiver,
                 std::function<void(LoadedPicture)> done) {
    switch (source.origin) {
        case PictureSource::Origin::Bytes:
        case PictureSource::Origin::InlineSvg: {
            // Bytes and inline markup differ only in the svg flag, so both share decodePicture;
            // the bytes are captured into the task.
            offThread(receiver, [bytes = source.bytes, svg = source.svg, options] {
                return decodePicture(bytes, svg, options);
            }, std::move(done));
            return;
        }
        case PictureSource::Origin::File: {
            if (source.svg) {
                std::shared_ptr<FilePicture> file = FilePictureCache::instance().get(source.location);
                offThread(receiver, [file] {
                    const std::optional<QByteArray> bytes = file->read();
                    if (!bytes) return LoadedPicture{{}, nullptr, QStringLiteral("cannot read ") + file->path()};
                    return parseSvg(*bytes);
                }, std::move(done));
                return;
            }
            offThread(receiver, [path = source.location, options] {
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly)) return LoadedPicture{{}, nullptr, QStringLiteral("cannot read ") + path};
                return decodeRaster(file.readAll(), options);
            }, std::move(done));
            return;
        }
        case PictureSource::Origin::Network: {
            if (!images) {
                // This calls done synchronously, before loadPicture returns, unlike every other
                // path.
                done({{}, nullptr, QStringLiteral("no network access")});
                return;
            }
            if (source.svg) {
                fetchSvg(source.location, images, receiver, std::move(done));
                return;
            }
            images->fetch(source.location, receiver, [receiver, options, url = source.location, done](const QImage& image) {
                if (image.isNull()) {
                    done({{}, nullptr, QStringLiteral("cannot load ") + url});
                } else if (!options.cacheWidth && !options.cacheHeight && !options.colorFilter) {
                    done({image, nullptr, {}});
                } else {
                    offThread(receiver, [image, options] { return prepared(image, options); }, done);
                }
            });
            return;
        }
    }
}

}  // namespace zuna
