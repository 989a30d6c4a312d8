#pragma once

#include <memory>

#include "services/platform_locales.h"

class QObject;

namespace zuna {

// The system's UI languages; a locale change event on the application tells
// the listeners.
class QtPlatformLocales final : public PlatformLocales {
public:
    QtPlatformLocales();
    ~QtPlatformLocales() override;
    std::vector<PlatformLocale> preferred() const override;

private:
    std::unique_ptr<QObject> watch_;
};

}  // namespace zuna
