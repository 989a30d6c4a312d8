#pragma once

#include <qcoro/qcorotask.h>

#include <string>

namespace zuna {

// The system's handler of links: opens a URL in the application registered
// for its scheme and says whether there is one. Each platform implements it
// (desktop_url_handler.h).
class UrlHandler {
public:
    virtual ~UrlHandler() = default;
    // Hands the URL over; false when nothing took it.
    virtual bool open(const std::string& url) = 0;
    virtual QCoro::Task<bool> canOpen(std::string url) = 0;
};

}  // namespace zuna
