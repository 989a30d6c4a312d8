/*
 * Reports the page's size, pixel ratio, orientation and locales to the session. Media is sent
 * whenever it differs and always before the first size is known; the first size goes at once,
 * later ones through a 100 ms single-shot debounce. A change in the preferred locales raises
 * "locale_change". The locales come from the session's options when they give a source, else from
 * the Qt platform.
 */
#include "page_metrics.h"

#include <QQuickWindow>

#include "controls/core/element.h"
#include "models/ordered_map.h"
#include "services/device_information.h"
#include "services/qt_platform_locales.h"
#include "zuna_backend.h"

namespace zuna {
namespace {
constexpr int kResizeDebounceMs = 100;
}  // namespace

PageMetrics::PageMetrics(Element& page)
    : page_(page),
      locales_(page.context().session->options().locales ? page.context().session->options().locales
                                                         : std::make_shared<QtPlatformLocales>()) {
    resizeDebounce_.setSingleShot(true);
    resizeDebounce_.setInterval(kResizeDebounceMs);
    // Sends pendingSize_ as it is when the timer fires, the last size given.
    QObject::connect(&resizeDebounce_, &QTimer::timeout, [this] {
        page_.context().session->updatePageSize(PageSize{pendingSize_.width, pendingSize_.height});
    });
    // The starting list, so a notice that changes nothing raises no event.
    lastLocales_ = locales_->preferred();
    localeListener_ = locales_->listen([this] { localesChanged(); });
}

PageMetrics::~PageMetrics() {
    locales_->unlisten(localeListener_);
}

void PageMetrics::report(Size size, QQuickWindow* window) {
    ZunaBackend& session = *page_.context().session;
    const bool known = session.firstPageSizeKnown();
    PageMediaData media = session.media();
    media.devicePixelRatio = window ? window->effectiveDevicePixelRatio() : 1.0;
    // A square page is portrait: 600x600 is not wider than tall.
    media.orientation = size.width > size.height ? "landscape" : "portrait";
    if (!known || media != session.media()) session.updateMedia(media);
    // A size equal to the session's is not sent again.
    if (size.width == session.pageSize().width && size.height == session.pageSize().height) return;
    if (!known) {
        session.updatePageSize(PageSize{size.width, size.height});
    } else {
        // Only the last size of a resize is sent.
        pendingSize_ = size;
        // Each restart pushes the send back, so during a drag only the size after 100 ms of quiet
        // arrives.
        resizeDebounce_.start();
    }
}

void PageMetrics::localesChanged() {
    std::vector<PlatformLocale> locales = locales_->preferred();
    if (locales == lastLocales_) return;
    lastLocales_ = std::move(locales);
    page_.control()->triggerEvent("locale_change",
                                  Value(Map{{"locales", localesValue(lastLocales_)}}));
}

Value PageMetrics::deviceInfo() const {
    Value record = systemDeviceInformation()->record();
    // The record from the system device information gains the locales as they are at the call.
    record.map().set("locales", localesValue(locales_->preferred()));
    return record;
}

}  // namespace zuna
