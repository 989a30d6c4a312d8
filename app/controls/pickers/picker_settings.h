#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "date_content.h"
#include "picker_shell.h"

namespace zuna {

class Control;
class Value;

// The text the program gave, else the stock one.
QString textOr(const std::optional<std::string>& given, const char* fallback);

// The allowed days and today, in the locale: 1 January 1900 to 1 January
// 2050 and the day now unless the values say otherwise.
void readDateBounds(DateContent::Settings& settings, const Value& locale, const Value& first,
                    const Value& last, const Value& current);

// What both date pickers read the same way from their props: all but the
// texts that name the fields.
template <typename P>
DateContent::Settings dateSettings(const P& p, bool range) {
    DateContent::Settings s;
    s.range = range;
    readDateBounds(s, p.locale, p.firstDate, p.lastDate, p.currentDate);
    s.entryMode = p.entryMode;
    const bool typing = DateContent::typing(p.entryMode);
    s.texts.help = textOr(p.helpText, range ? (typing ? "Enter dates" : "Select range")
                                            : (typing ? "Enter date" : "Select date"));
    s.texts.errorFormat = textOr(p.errorFormatText, "Invalid format.");
    s.texts.errorInvalid = textOr(p.errorInvalidText, "Out of range.");
    return s;
}

// The dialog's settings from a picker's props: the open handshake, the
// barrier, the inset (where the picker has one) and Cancel's label; OK's
// label as given ("OK", or the range picker's "Save").
template <typename P>
PickerShell::Settings shellSettings(const P& p, QString confirm) {
    PickerShell::Settings s;
    s.open = p.open;
    s.modal = p.modal;
    s.barrier = p.barrierColor;
    if constexpr (requires { p.insetPadding; }) s.inset = p.insetPadding;
    s.cancel = textOr(p.cancelText, "Cancel");
    s.confirm = std::move(confirm);
    return s;
}

// Stores the entry mode the user switched to (reported), then tells the program.
void switchEntryMode(Control& control, std::string_view mode);

}  // namespace zuna
