#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "models/value.h"

namespace zuna {

// Where an image comes from, as the Python program gave it: exactly one of
// image bytes, a URI text or an error text, or none of them (no source).
struct ResolvedAssetSource {
    Value bytes{};  // a non-empty byte array, or nil
    std::string uri;
    std::string error;

    bool isEmpty() const { return bytes.isNil() && uri.empty() && error.empty(); }
    std::span<const uint8_t> byteData() const {
        return bytes.isBytes() ? bytes.byteData() : std::span<const uint8_t>();
    }

    // Bytes (a byte array, or a list of integers) or a text: an http(s) or
    // "www." address, Base64 (a text without "."; a "data:...," header is
    // dropped), otherwise a path. Any other kind is an error source; nil is
    // no source.
    static ResolvedAssetSource from(const Value& value);
};

// Where the session finds relative asset paths: the page URL and the assets
// directory (empty when assets are served next to the page).
struct AssetLocation {
    std::string pageUrl;
    std::string assetsDir;
};

// A resolved asset path: a local file, or a URL to fetch.
struct AssetSource {
    std::string path;
    bool isFile = false;
    friend bool operator==(const AssetSource&, const AssetSource&) = default;
};

// Resolves an asset text: a URI with a scheme is used as is; an existing
// local file is that file; otherwise the text is relative to the page URL
// (no assets directory) or to the assets directory.
AssetSource getAssetSrc(std::string_view src, const AssetLocation& location);

// The "src" property as an image source.
ResolvedAssetSource getSrc(const Control& control, std::string_view name = "src");

// What the renderer loads an image from.
struct ImageProvider {
    enum class Kind { Memory, File, Network };
    Kind kind = Kind::Memory;
    Value bytes{};         // Memory: the encoded image
    std::string location;  // File: the path; Network: the URL
    double scale = 1.0;
    friend bool operator==(const ImageProvider&, const ImageProvider&) = default;
};

// Nothing for the empty source and for an error source (which is logged).
std::optional<ImageProvider> parseImageProvider(const ResolvedAssetSource& source,
                                                const AssetLocation& location);
std::optional<ImageProvider> getImageProvider(const Control& control, const AssetLocation& location,
                                              std::string_view name = "src");

}  // namespace zuna
