/*
 * Reports the system's UI languages as parsed locales, and calls changed() when the application
 * object receives a locale change event, through an event filter installed on the application at
 * construction.
 */
#include "services/qt_platform_locales.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include "utils/event_watch.h"

namespace zuna {

QtPlatformLocales::QtPlatformLocales()
    : watch_(std::make_unique<EventWatch>([this](QObject* watched, QEvent* event) {
          // The application's own change only, not its copies to every window.
          if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) changed();
          return false;
      })) {
    // With no application object yet, no filter is installed and no change is ever reported.
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(watch_.get());
}

QtPlatformLocales::~QtPlatformLocales() = default;

std::vector<PlatformLocale> QtPlatformLocales::preferred() const {
    std::vector<PlatformLocale> locales;
    for (const QString& tag : QLocale::system().uiLanguages()) locales.push_back(parseLocaleTag(tag.toStdString()));
    return locales;
}

}  // namespace zuna
