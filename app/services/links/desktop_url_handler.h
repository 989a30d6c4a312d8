#pragma once

#include "services/links/url_handler.h"

namespace zuna {

// Links through the desktop: Qt's URL opening (xdg-open, or the desktop
// portal in a sandbox) and the scheme handlers registered with the XDG MIME
// applications ("x-scheme-handler/<scheme>", asked through xdg-mime, else
// gio). A "file:" link can be opened when its file exists.
class DesktopUrlHandler final : public UrlHandler {
public:
    bool open(const std::string& url) override;
    QCoro::Task<bool> canOpen(std::string url) override;
};

}  // namespace zuna
