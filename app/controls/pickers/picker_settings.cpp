/*
 * Reads the date limits, today and the stock texts shared by the date pickers, and writes a user's
 * entry-mode switch back to the control.
 */
#include "picker_settings.h"

#include "models/control.h"
#include "picker_locale.h"

namespace zuna {

void readDateBounds(DateContent::Settings& s, const Value& locale, const Value& first,
                    const Value& last, const Value& current) {
    s.locale = pickerLocale(locale);
    s.first = localDate(first).value_or(QDate(1900, 1, 1));
    s.last = localDate(last).value_or(QDate(2050, 1, 1));
    // Bounds the wrong way round allow the first day only, instead of nothing.
    if (s.last < s.first) s.last = s.first;
    // Today is the program's current date when it gives one, else the device's date.
    s.today = localDate(current).value_or(QDate::currentDate());
}

QString textOr(const std::optional<std::string>& given, const char* fallback) {
    return given ? QString::fromStdString(*given) : QString::fromUtf8(fallback);
}

void switchEntryMode(Control& control, std::string_view mode) {
    // The property is stored before the event is sent, so the program already sees the new mode
    // when "entry_mode_change" arrives.
    control.updateProperties(Map{{"entry_mode", Value(mode)}}, true, true);
    control.triggerEvent("entry_mode_change", Value(Map{{"entry_mode", Value(mode)}}));
}

}  // namespace zuna
