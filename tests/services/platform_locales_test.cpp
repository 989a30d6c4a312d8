/*
 * Checks that parseLocaleTag splits tags into language, region and script, accepting '_' as a
 * separator and dropping anything from "-x-" on. It also checks that localesValue writes them as
 * maps, and that QtPlatformLocales tells its listeners once for each application LocaleChange
 * event.
 */
#include "services/platform_locales.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>

#include "models/value.h"
#include "services/qt_platform_locales.h"
#include "support/literal.h"

namespace zuna {
namespace {

TEST(PlatformLocales, TagsGiveLanguageScriptAndRegionAsWritten) {
    const struct {
        const char* tag;
        // Fields are language, region and script in that order; a three-digit region such as "419"
        // is kept as written.
        PlatformLocale locale;
    } cases[] = {
        {"en-US", {"en", "US", ""}},
        {"de", {"de", "", ""}},
        {"zh-Hant-TW", {"zh", "TW", "Hant"}},
        {"sr_Latn", {"sr", "", "Latn"}},
        {"es-419", {"es", "419", ""}},
        {"en-US-x-twain", {"en", "US", ""}},
        {"de-x-ab", {"de", "", ""}},
        {"", {"", "", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(parseLocaleTag(c.tag), c.locale) << c.tag;
    EXPECT_EQ(localesValue({{"en", "US", ""}}),
              test::lit(R"([{"language_code": "en", "country_code": "US", "script_code": ""}])"));
}

TEST(PlatformLocales, TheSystemSourceTellsOfALocaleChangeOfTheApplication) {
    QtPlatformLocales locales;
    EXPECT_FALSE(locales.preferred().empty());
    int told = 0;
    locales.listen([&] { ++told; });
    QEvent change(QEvent::LocaleChange);
    // sendEvent delivers synchronously, so the count can be checked straight after.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    EXPECT_EQ(told, 1);
}

}  // namespace
}  // namespace zuna
