#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>
#include <optional>

namespace zuna {

class Value;

// The locale a picker names months and days in, starts its weeks on and
// reads typed dates with: the program's locale record, else the system's.
QLocale pickerLocale(const Value& record);

// The locale's short date format with two-digit days and months and a
// four-digit year ("MM/dd/yyyy", "dd.MM.yyyy"): what a typed date must follow.
QString shortDateFormat(const QLocale& locale);
// That format as a hint, in the letters a person reads ("mm/dd/yyyy").
QString shortDateHint(const QLocale& locale);
QString formatShortDate(const QLocale& locale, QDate date);
// A typed date in the short format; days and months may drop their zero.
std::optional<QDate> parseShortDate(const QLocale& locale, const QString& text);

// A day as a picker's header shows it, in the locale's order without the
// year: "Tue, Mar 5", "Di., 5. März"; without the weekday for a range's ends.
QString headlineDate(const QLocale& locale, QDate date, bool weekday);

// Whether the locale writes times with AM and PM.
bool usesTwelveHours(const QLocale& locale);

// A date-time value as the calendar day it falls on here; nothing for other kinds.
std::optional<QDate> localDate(const Value& value);
// The instant the day starts here, as a date-time value.
Value startOfLocalDay(QDate date);
// A time-of-day value that is a real time of day (0:00 to 23:59); nothing otherwise.
std::optional<QTime> wallTime(const Value& value);

}  // namespace zuna
