#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "utils/parsers/image_source.h"

namespace zuna {

// What an image source turns out to be, before anything is loaded: where the
// pixels come from and whether they are drawn as a vector (SVG) picture.
struct PictureSource {
    enum class Origin { Bytes, InlineSvg, File, Network };
    Origin origin = Origin::Bytes;
    bool svg = false;
    QByteArray bytes;  // Bytes and InlineSvg: the encoded picture or the markup
    QString location;  // File: the path; Network: the URL
    friend bool operator==(const PictureSource&, const PictureSource&) = default;
};

// A source that gives no picture: the error element's message and details.
struct PictureSourceError {
    std::string message;
    std::optional<std::string> details;
};

// Decides how a source value is drawn: bytes holding the SVG namespace
// declaration and text holding it (inline markup) are vector pictures, as
// are paths and URLs ending in ".svg"; everything else is a raster image.
// Relative texts resolve against the page URL and the assets directory.
struct ClassifiedPicture {
    std::optional<PictureSource> source;
    std::optional<PictureSourceError> error;
};
ClassifiedPicture classifyPicture(const Value& src, const AssetLocation& location);

// Whether the bytes carry the SVG namespace declaration (a blank, then
// xmlns with the SVG namespace in double quotes).
bool hasSvgNamespace(const QByteArray& bytes);

}  // namespace zuna
