/*
 * Turns the program's locale record into a QLocale and derives a fixed-width short date format
 * from that locale's short format for display, hints and parsing. It also builds header dates from
 * the long format and converts between Value kinds and Qt date and time types.
 */
#include "picker_locale.h"

#include <QDateTime>
#include <QRegularExpression>

#include "controls/core/local_time.h"
#include "models/value.h"
#include "utils/parsers/locales.h"

namespace zuna {
namespace {

// The format with each run of d, M and y replaced by a run of that length.
QString withFieldWidths(const QString& format, int day, int month, int year) {
    // Walks the format in runs of equal characters. For example, "M/d/yy" with widths 2, 2 and 4
    // becomes "MM/dd/yyyy". Characters other than d, M and y have width 0 and are copied as they
    // are.
    QString out;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c)
            ++run;
        const int width = c == u'd' ? day : c == u'M' ? month : c == u'y' ? year : 0;
        // Day names ("ddd") and month names ("MMM") are not what a person types.
        out += width && run <= 2 + (c == u'y' ? 2 : 0) ? QString(width, c) : format.mid(i, run);
        i += run;
    }
    return out;
}

}  // namespace

QLocale pickerLocale(const Value& record) {
    const std::optional<Locale> locale = parseLocale(record);
    // A record that does not parse, or the "und" language, falls back to the system locale.
    if (!locale || locale->languageCode == "und") return QLocale::system();
    // The name is language, then script, then country, joined by underscores, for example "de_DE".
    QString name = QString::fromStdString(locale->languageCode);
    if (locale->scriptCode) name += u'_' + QString::fromStdString(*locale->scriptCode);
    if (locale->countryCode) name += u'_' + QString::fromStdString(*locale->countryCode);
    return QLocale(name);
}

QString shortDateFormat(const QLocale& locale) {
    return withFieldWidths(locale.dateFormat(QLocale::ShortFormat), 2, 2, 4);
}

QString shortDateHint(const QLocale& locale) {
    QString hint = shortDateFormat(locale);
    // Only M is lowered, because d and y are already lowercase: "MM/dd/yyyy" becomes "mm/dd/yyyy".
    hint.replace(u'M', u'm');
    return hint;
}

QString formatShortDate(const QLocale& locale, QDate date) {
    return locale.toString(date, shortDateFormat(locale));
}

std::optional<QDate> parseShortDate(const QLocale& locale, const QString& text) {
    const QString typed = text.trimmed();
    if (typed.isEmpty()) return std::nullopt;
    const QString strict = shortDateFormat(locale);
    // The strict format is tried first, then the same format with one-letter day and month, for
    // example "d.M.yyyy", which also accepts "5.3.2024". The year must have four digits in both,
    // and the first valid date wins.
    for (const QString& format : {strict, withFieldWidths(strict, 1, 1, 4)}) {
        const QDate date = locale.toDate(typed, format);
        if (date.isValid()) return date;
    }
    return std::nullopt;
}

// For example, "dddd, MMMM d, yyyy" becomes "ddd, MMM d, yyyy", then "ddd, MMM d" once the year
// goes, and "MMM d" when the weekday is dropped too.
QString headlineDate(const QLocale& locale, QDate date, bool weekday) {
    // The long format, short names, the year and what leads to it dropped.
    QString format = locale.dateFormat(QLocale::LongFormat);
    format.replace(QStringLiteral("dddd"), QStringLiteral("ddd"))
        .replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    format.remove(QRegularExpression(QStringLiteral("[\\s,]*y+")));
    if (!weekday) format.remove(QRegularExpression(QStringLiteral("ddd[\\s,.]*")));
    return locale.toString(date, format.trimmed());
}

bool usesTwelveHours(const QLocale& locale) {
    // An "a" or "A" in the short time format, as in "h:mm AP", marks a twelve-hour locale.
    return locale.timeFormat(QLocale::ShortFormat).contains(u'a', Qt::CaseInsensitive);
}

// A value that gives no local date-time, or one with an invalid date, answers nothing.
std::optional<QDate> localDate(const Value& value) {
    const std::optional<QDateTime> local = localDateTime(value);
    if (!local || !local->date().isValid()) return std::nullopt;
    return local->date();
}

// startOfDay gives the first valid moment of that day in local time, even on a day whose midnight
// falls in a clock change.
Value startOfLocalDay(QDate date) {
    return dateTimeValue(date.startOfDay(Qt::LocalTime));
}

// QTime is invalid for an hour outside 0 to 23 or a minute outside 0 to 59, so those values answer
// nothing. Any seconds are dropped.
std::optional<QTime> wallTime(const Value& value) {
    if (value.kind() != Value::Kind::TimeOfDay) return std::nullopt;
    const TimeOfDay t = value.timeOfDay();
    const QTime time(t.hour, t.minute);
    if (!time.isValid()) return std::nullopt;
    return time;
}

}  // namespace zuna
