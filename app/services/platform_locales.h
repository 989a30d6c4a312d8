#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "utils/listener_list.h"

namespace zuna {

class Value;

struct PlatformLocale {
    std::string language;  // "en"
    std::string country;   // "US", or empty
    std::string script;    // "Latn", or empty
    friend bool operator==(const PlatformLocale&, const PlatformLocale&) = default;
};

// The platform's preferred locales, most preferred first, and word when they
// may have changed. An interface so that a test can play the platform.
class PlatformLocales {
public:
    using ListenerId = ListenerList<>::Id;
    virtual ~PlatformLocales() = default;
    virtual std::vector<PlatformLocale> preferred() const = 0;
    ListenerId listen(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
    void unlisten(ListenerId id) { listeners_.remove(id); }

protected:
    void changed() { listeners_.notify(); }

private:
    ListenerList<> listeners_;
};

// A language tag ("en-US", "zh-Hant-TW", "de"): the language, then a
// four-letter script and a two-letter or three-digit region when present.
// The tag as given, not filled in with the likeliest region or script.
PlatformLocale parseLocaleTag(std::string_view tag);

// The list as the program sees it: {"language_code", "country_code", "script_code"} each.
Value localesValue(const std::vector<PlatformLocale>& locales);

}  // namespace zuna
