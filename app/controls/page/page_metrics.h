#pragma once

#include <QTimer>
#include <memory>
#include <vector>

#include "layout/box_constraints.h"
#include "services/platform_locales.h"

class QQuickWindow;

namespace zuna {

class Element;

// What the page reports of where it is shown: its size to the session (the
// first at once, later ones once a resize has settled for 100 ms) with the
// media of its window, the platform's preferred locales as "locale_change"
// whenever the list changes, and the device record.
class PageMetrics {
public:
    // The locales are the session's, or else the system's.
    explicit PageMetrics(Element& page);
    ~PageMetrics();

    // The page was laid out at that size in that window (null: none yet).
    void report(Size size, QQuickWindow* window);
    Value deviceInfo() const;

private:
    void localesChanged();

    Element& page_;
    QTimer resizeDebounce_;
    Size pendingSize_{};
    std::shared_ptr<PlatformLocales> locales_;
    PlatformLocales::ListenerId localeListener_ = 0;
    std::vector<PlatformLocale> lastLocales_;
};

}  // namespace zuna
