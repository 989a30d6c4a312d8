/*
 * Turns an image source property into something an image widget can load.
 * ResolvedAssetSource::from classifies the raw value as bytes, URI text or an error message;
 * getAssetSrc turns URI text into a file path or a network URL using the asset location;
 * parseImageProvider joins the two and logs and drops errors. The remaining helpers detect
 * schemes, split and percent-encode path segments, and swap separators for relativeToPage and
 * getAssetSrc.
 */
#include "image_source.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "base64.h"
#include "record.h"
#include "utils/debug_log.h"

namespace zuna {

namespace {

// Names the value's kind for the error message built in from; the return after the switch covers
// values outside the listed enumerators.
const char* kindName(Value::Kind kind) {
    switch (kind) {
        case Value::Kind::Nil:
            return "null";
        case Value::Kind::Bool:
            return "bool";
        case Value::Kind::Int:
            return "int";
        case Value::Kind::Double:
            return "double";
        case Value::Kind::Text:
            return "text";
        case Value::Kind::Bytes:
            return "bytes";
        case Value::Kind::DateTime:
            return "date-time";
        case Value::Kind::TimeOfDay:
            return "time of day";
        case Value::Kind::Duration:
            return "duration";
        case Value::Kind::Control:
            return "control";
        case Value::Kind::List:
            return "list";
        case Value::Kind::Map:
            return "map";
        case Value::Kind::Object:
            return "object";
    }
    return "value";
}

ResolvedAssetSource bytesSource(Value bytes) {
    ResolvedAssetSource s;
    // An empty byte string leaves bytes nil, so parseImageProvider later finds neither bytes nor a
    // URI and gives nothing.
    if (!bytes.byteData().empty()) s.bytes = std::move(bytes);
    return s;
}

ResolvedAssetSource uriSource(std::string_view uri) {
    ResolvedAssetSource s;
    s.uri = uri;
    return s;
}

// A list of byte values; nothing when any element is not an integer.
std::optional<Value> integerListBytes(const List& list) {
    std::vector<uint8_t> bytes;
    bytes.reserve(list.size());
    for (const Value& element : list) {
        if (!element.isInt()) return std::nullopt;
        // The cast keeps the low 8 bits, so 256 becomes 0 and -1 becomes 255.
        bytes.push_back(uint8_t(element.asInt()));
    }
    return Value::bytes(bytes);
}

bool isSchemeChar(char c, bool first) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (first) return letter;
    return letter || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// A scheme of one letter is a Windows drive ("C:\images\a.png"), not a URI.
bool hasUriScheme(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon < 2) return false;
    for (size_t i = 0; i < colon; ++i) {
        if (!isSchemeChar(text[i], i == 0)) return false;
    }
    return true;
}

bool isLocalFile(std::string_view path) {
    std::error_code ec;
    // The error_code overload makes a missing or unreadable path give false instead of throwing.
    return std::filesystem::is_regular_file(std::filesystem::path(path), ec);
}

std::vector<std::string_view> nonEmptySegments(std::string_view path) {
    std::vector<std::string_view> segments;
    size_t start = 0;
    // The loop runs while start equals the size so the text after the last slash is still taken;
    // empty pieces are skipped, so "/a//b/" gives "a" and "b".
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) segments.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return segments;
}

// Keeps what a path segment may hold unescaped and %-encodes the rest.
void appendEncodedSegment(std::string& out, std::string_view segment) {
    static constexpr std::string_view kKept = "-._~!$&'()*+,;=:@";
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : segment) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum || kKept.find(char(c)) != std::string_view::npos) {
            out += char(c);
        } else {
            out += '%';
            // Each byte is written as two hex digits, high nibble first: a space (0x20) becomes
            // "%20".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
}

// The text's path appended to the page URL's path, on the page's scheme, host and port.
std::string relativeToPage(std::string_view src, std::string_view pageUrl) {
    std::string_view rest = pageUrl;
    std::string_view scheme;
    if (hasUriScheme(rest)) {
        scheme = rest.substr(0, rest.find(':'));
        rest.remove_prefix(scheme.size() + 1);
    }
    std::string_view authority;
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        authority = rest.substr(0, rest.find_first_of("/?#"));
        rest.remove_prefix(authority.size());
        if (const size_t at = authority.rfind('@'); at != std::string_view::npos) {
            authority.remove_prefix(at + 1);  // user information is not kept
        }
    }
    const std::string_view pagePath = rest.substr(0, rest.find_first_of("?#"));

    std::string url;
    if (!scheme.empty()) url.append(scheme).append(":");
    if (!scheme.empty() || !authority.empty()) url.append("//").append(authority);
    // Page segments are copied as they are; only the source's segments are percent-encoded.
    for (std::string_view segment : nonEmptySegments(pagePath))
        url.append("/").append(segment);
    for (std::string_view segment : nonEmptySegments(src)) {
        url += '/';
        appendEncodedSegment(url, segment);
    }
    return url;
}

std::string withPlatformSeparators(std::string_view path) {
    constexpr char sep = std::filesystem::path::preferred_separator;
    std::string out(path);
    for (char& c : out) {
        // Both slash kinds become the platform separator, so on POSIX a backslash turns into '/'.
        if (c == '/' || c == '\\') c = sep;
    }
    return out;
}

}  // namespace

ResolvedAssetSource ResolvedAssetSource::from(const Value& value) {
    if (value.isNil()) return {};
    if (value.isBytes()) return bytesSource(value);
    if (value.isList()) {
        // A list of integers becomes bytes; a list holding any non-integer falls through to the
        // unsupported-type error.
        if (auto bytes = integerListBytes(value.list())) return bytesSource(*bytes);
    }
    if (!value.isText()) {
        ResolvedAssetSource s;
        s.error = std::string(kindName(value.kind())) + " is not a supported source type.";
        return s;
    }
    const std::string_view text = trimAscii(value.text());
    if (text.empty()) return {};
    if (text.starts_with("http://") || text.starts_with("https://") || text.starts_with("www.")) {
        return uriSource(text);
    }
    // Any text containing a dot is taken as a URI before decoding is tried, so "logo.png" stays a
    // URI; only dot-free text is tried as base64.
    if (text.find('.') != std::string_view::npos) return uriSource(text);
    std::string_view data = text;
    if (data.starts_with("data:")) {
        const size_t comma = data.find(',');
        // A "data:" text without a comma leaves empty data for decodeBase64.
        data = comma == std::string_view::npos ? std::string_view() : data.substr(comma + 1);
    }
    if (auto decoded = decodeBase64(data)) return bytesSource(Value::bytes(*decoded));
    // Text that is neither a known URL form nor decodable base64 is still kept as a URI.
    return uriSource(text);
}

AssetSource getAssetSrc(std::string_view src, const AssetLocation& location) {
    // The checks run in order: a scheme passes through as network, an existing regular file is
    // used as a file, no assets directory gives a page-relative URL, and otherwise the asset path
    // is built.
    if (hasUriScheme(src)) return {std::string(src), false};
    if (isLocalFile(src)) return {std::string(src), true};
    if (location.assetsDir.empty()) {
        if (src.starts_with("//")) return {std::string(src), false};  // has its own host
        return {relativeToPage(src, location.pageUrl), false};
    }
    constexpr char sep = std::filesystem::path::preferred_separator;
    std::string relative = withPlatformSeparators(src);
    // The leading separator is dropped so that assets dir "assets" and src "/img/a.png" join on
    // POSIX as "assets/img/a.png" rather than a doubled separator.
    if (!relative.empty() && relative.front() == sep) relative.erase(0, 1);
    std::string path = withPlatformSeparators(location.assetsDir);
    if (!path.empty() && path.back() != sep) path += sep;
    return {path + relative, true};
}

ResolvedAssetSource getSrc(const Control& control, std::string_view name) {
    return ResolvedAssetSource::from(propertyValue(control, name));
}

std::optional<ImageProvider> parseImageProvider(const ResolvedAssetSource& source,
                                                const AssetLocation& location) {
    // An error always wins and is logged; after it, bytes take priority over the URI.
    if (!source.error.empty()) {
        debugLog("getImageProvider failed decoding src: " + source.error);
        return std::nullopt;
    }
    if (!source.bytes.isNil()) return ImageProvider{ImageProvider::Kind::Memory, source.bytes, {}};
    if (source.uri.empty()) return std::nullopt;
    AssetSource asset = getAssetSrc(source.uri, location);
    // isFile from getAssetSrc alone picks between File and Network; the bytes are left nil for
    // both.
    return ImageProvider{asset.isFile ? ImageProvider::Kind::File : ImageProvider::Kind::Network,
                         Value(), std::move(asset.path)};
}

std::optional<ImageProvider> getImageProvider(const Control& control, const AssetLocation& location,
                                              std::string_view name) {
    return parseImageProvider(getSrc(control, name), location);
}

}  // namespace zuna
