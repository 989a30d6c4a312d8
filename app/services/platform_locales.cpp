/*
 * Splits a language tag into its language, script and region, and turns locales into the list of
 * maps the program receives.
 */
#include "services/platform_locales.h"

#include "models/value.h"

namespace zuna {

PlatformLocale parseLocaleTag(std::string_view tag) {
    PlatformLocale locale;
    bool first = true;
    while (!tag.empty()) {
        const size_t end = tag.find_first_of("-_");
        const std::string_view part = tag.substr(0, end);
        tag = end == std::string_view::npos ? std::string_view() : tag.substr(end + 1);
        const bool digits = part.find_first_not_of("0123456789") == std::string_view::npos;
        if (part.size() == 1) break;  // extensions and private use follow
        if (first) {
            locale.language = part;
            first = false;
        } else if (part.size() == 4 && locale.script.empty() && locale.country.empty() && !digits) {
            locale.script = part;
        } else if ((part.size() == 2 && !digits) || (part.size() == 3 && digits)) {
            if (locale.country.empty()) locale.country = part;
        }
    }
    return locale;
}

Value localesValue(const std::vector<PlatformLocale>& locales) {
    List list;
    list.reserve(locales.size());
    for (const PlatformLocale& l : locales) {
        list.push_back(Value(Map{{"language_code", l.language}, {"country_code", l.country}, {"script_code", l.script}}));
    }
    return Value(std::move(list));
}

}  // namespace zuna
