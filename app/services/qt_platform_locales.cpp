#include "services/qt_platform_locales.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

namespace zuna {
namespace {

class LocaleChangeWatch final : public QObject {
public:
    explicit LocaleChangeWatch(std::function<void()> onChange) : onChange_(std::move(onChange)) {
        if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LocaleChange) onChange_();
        return false;
    }

private:
    std::function<void()> onChange_;
};

}  // namespace

QtPlatformLocales::QtPlatformLocales() : watch_(std::make_unique<LocaleChangeWatch>([this] { changed(); })) {}

QtPlatformLocales::~QtPlatformLocales() = default;

std::vector<PlatformLocale> QtPlatformLocales::preferred() const {
    std::vector<PlatformLocale> locales;
    for (const QString& tag : QLocale::system().uiLanguages()) locales.push_back(parseLocaleTag(tag.toStdString()));
    return locales;
}

}  // namespace zuna
