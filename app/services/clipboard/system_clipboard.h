#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zuna {

// The desktop's clipboard: plain text, an image, or a list of files. Each
// platform implements it over its own clipboard (qt_clipboard.h).
class SystemClipboard {
public:
    virtual ~SystemClipboard() = default;

    virtual void setText(const std::string& text) = 0;
    // Nothing when the clipboard holds no text.
    virtual std::optional<std::string> text() const = 0;

    // An encoded image (PNG, JPEG, ...). Raises ZunaError when the bytes are
    // not an image the platform can decode.
    virtual void setImage(const std::vector<uint8_t>& encoded) = 0;
    // The image as PNG, or nothing when the clipboard holds none.
    virtual std::optional<std::vector<uint8_t>> image() const = 0;

    virtual void setFiles(const std::vector<std::string>& paths) = 0;
    // Local paths of the files on the clipboard (other links as they are).
    virtual std::vector<std::string> files() const = 0;
};

}  // namespace zuna
