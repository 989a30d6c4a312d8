/*
 * Reads locales from record values: a locale takes three optional codes, and a configuration
 * gathers a list of locales plus a current one, each parsed by parseLocale.
 */
#include "locales.h"

#include "models/value.h"
#include "record.h"

namespace zuna {

namespace {

// Both nil and a value whose text is empty give nothing, so {"country_code": ""} leaves
// countryCode unset.
std::optional<std::string> code(const Value& record, std::string_view key) {
    const Value& v = field(record, key);
    if (v.isNil()) return std::nullopt;
    std::string text = textOf(v);
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

std::optional<Locale> parseLocale(const Value& value) {
    if (!value.isMap()) return std::nullopt;
    // A record without "language_code" still yields a locale, with language "und".
    return Locale{code(value, "language_code").value_or("und"), code(value, "country_code"),
                  code(value, "script_code")};
}

std::optional<Locale> getLocale(const Control& control, std::string_view name) {
    return parseLocale(propertyValue(control, name));
}

std::optional<LocaleConfiguration> parseLocaleConfiguration(const Value& value) {
    if (!value.isMap()) return std::nullopt;
    LocaleConfiguration config;
    // A missing or non-list "supported_locales" leaves the list empty; elements that are not
    // records are skipped, so [{"language_code": "en"}, 5] gives one locale, en.
    if (const Value& list = field(value, "supported_locales"); list.isList()) {
        for (const Value& element : list.list()) {
            if (auto locale = parseLocale(element)) config.supportedLocales.push_back(*locale);
        }
    }
    // A non-record "current_locale" leaves it unset rather than failing the configuration.
    config.currentLocale = parseLocale(field(value, "current_locale"));
    return config;
}

std::optional<LocaleConfiguration> getLocaleConfiguration(const Control& control,
                                                          std::string_view name) {
    return parseLocaleConfiguration(propertyValue(control, name));
}

}  // namespace zuna
