/*
 * Classifies an image source value before anything loads: resolved bytes, inline SVG text, a file
 * path or a URL, each marked as vector or raster, or a PictureSourceError when the value cannot be
 * decoded or is empty.
 */
#include "picture_source.h"

#include <QUrl>

namespace zuna {
namespace {

QByteArray toByteArray(std::span<const uint8_t> bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// The path part of a URL or file path ends in ".svg" (any case): a query or
// fragment after it does not count for a URL.
bool namesSvg(const QString& location, bool url) {
    // QUrl::path drops a query such as "?v=2" after "a.svg", so such a URL still counts as SVG; a
    // file path is tested as written.
    const QString path = url ? QUrl(location).path() : location;
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

}  // namespace

bool hasSvgNamespace(const QByteArray& bytes) {
    return bytes.contains(R"( xmlns="http://www.w3.org/2000/svg")");
}

ClassifiedPicture classifyPicture(const Value& src, const AssetLocation& location) {
    const ResolvedAssetSource resolved = ResolvedAssetSource::from(src);
    if (!resolved.error.empty()) return {std::nullopt, PictureSourceError{"Error decoding src", resolved.error}};
    if (!resolved.bytes.isNil()) {
        PictureSource source{PictureSource::Origin::Bytes, false, toByteArray(resolved.byteData()), {}};
        // Raw bytes are vector only when they contain the namespace declaration; their origin
        // stays Bytes either way.
        source.svg = hasSvgNamespace(source.bytes);
        return {std::move(source), std::nullopt};
    }
    if (resolved.uri.empty()) return {std::nullopt, PictureSourceError{"A valid src value must be specified.", {}}};
    const QByteArray text = QByteArray::fromStdString(resolved.uri);
    // Text is checked for markup before it is treated as a location, so SVG text is never resolved
    // as a path.
    if (hasSvgNamespace(text)) return {PictureSource{PictureSource::Origin::InlineSvg, true, text, {}}, std::nullopt};
    const AssetSource asset = getAssetSrc(resolved.uri, location);
    const QString path = QString::fromStdString(asset.path);
    const auto origin = asset.isFile ? PictureSource::Origin::File : PictureSource::Origin::Network;
    return {PictureSource{origin, namesSvg(path, !asset.isFile), {}, path}, std::nullopt};
}

}  // namespace zuna
