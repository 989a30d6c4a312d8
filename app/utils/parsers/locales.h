#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zuna {

class Control;
class Value;

struct Locale {
    std::string languageCode = "und";  // undetermined when not given
    std::optional<std::string> countryCode{};
    std::optional<std::string> scriptCode{};
    friend bool operator==(const Locale&, const Locale&) = default;
};

struct LocaleConfiguration {
    std::vector<Locale> supportedLocales;
    std::optional<Locale> currentLocale{};
    friend bool operator==(const LocaleConfiguration&, const LocaleConfiguration&) = default;
};

// A record with "language_code", "country_code" and "script_code"; empty
// codes count as absent. Nothing for nil and other kinds.
std::optional<Locale> parseLocale(const Value& value);
std::optional<Locale> getLocale(const Control& control, std::string_view name);

// A record with "supported_locales" (locale records) and "current_locale".
std::optional<LocaleConfiguration> parseLocaleConfiguration(const Value& value);
std::optional<LocaleConfiguration> getLocaleConfiguration(const Control& control,
                                                          std::string_view name);

}  // namespace zuna
