#pragma once

#include "services/clipboard/system_clipboard.h"

namespace zuna {

// The system clipboard through Qt's: text as text/plain, images as
// image/png plus Qt's image data (which other applications read in the
// formats they ask for), files as a text/uri-list.
class QtClipboard final : public SystemClipboard {
public:
    void setText(const std::string& text) override;
    std::optional<std::string> text() const override;
    void setImage(const std::vector<uint8_t>& encoded) override;
    std::optional<std::vector<uint8_t>> image() const override;
    void setFiles(const std::vector<std::string>& paths) override;
    std::vector<std::string> files() const override;
};

}  // namespace zuna
