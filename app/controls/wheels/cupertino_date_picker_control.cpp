/*
 * Shows a date-time as one wheel column per field, with the fields chosen by mode, order and
 * 12/24-hour setting. apply reads the range, interval and value into shown_, picks the fields,
 * fills each column's labels, availability and width, and turns each wheel to its row. When a
 * wheel settles, settled rebuilds shown_ from that column's row and clamps it into
 * earliest_..latest_. It then refills the columns and turns any wheel whose row no longer matches.
 * Only a real change is written back to "value" and reported as "change".
 */
#include "cupertino_date_picker_control.h"

#include <QQuickItem>
#include <algorithm>
#include <cmath>

#include "layout/box_constraints.h"
#include "wheel_values.h"

namespace zuna {
namespace {
// Upper bound for both year properties, and the maximum year when none is given.
constexpr int kLastYear = 9999;
// The widest day of the year, written as the day wheel writes it.
const QString kDateFormat = QStringLiteral("ddd MMM d");

// The order of day, month and year in the locale's short date format.
DateOrder localeOrder(const QLocale& locale) {
    // Compares the first positions of d, M and y. "dd/MM/yyyy" gives d=0, M=3, y=6: y is not
    // before M but d is, so the order is Dmy. "yyyy-MM-dd" gives y=0 before M=5 with d=8 after it,
    // so Ymd. A d or y that is not found (-1) is never taken as coming before M.
    const QString f = locale.dateFormat(QLocale::ShortFormat);
    const qsizetype d = f.indexOf(u'd'), m = f.indexOf(u'M'), y = f.indexOf(u'y');
    if (y >= 0 && y < m) return d >= 0 && d < m ? DateOrder::Ydm : DateOrder::Ymd;
    return d >= 0 && d < m ? DateOrder::Dmy : DateOrder::Mdy;
}

}  // namespace

// columns_ is built on frame_.item(); this works because frame_ is declared before columns_ and so
// is constructed first.
CupertinoDatePickerControl::CupertinoDatePickerControl(ControlPtr control,
                                                       const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      columns_(*context.items, frame_.item()),
      locale_(QLocale::system()) {
    columns_.onSettled = [this](size_t column, int index) { settled(column, index); };
}

CupertinoDatePickerControl::~CupertinoDatePickerControl() = default;

QQuickItem* CupertinoDatePickerControl::item() const {
    return frame_.item();
}

std::vector<CupertinoDatePickerControl::Field> CupertinoDatePickerControl::fieldsFor(
    const CupertinoDatePickerProps& p) const {
    // dateOrder, when given, overrides the locale's order. This reads h24_, so apply sets h24_
    // before calling it. The clock fields are built first so Time and DateAndTime can share them:
    // DateAndTime puts the day-of-year Date wheel in front, and AM/PM is added only in 12-hour
    // mode.
    const DateOrder order = p.dateOrder.value_or(localeOrder(locale_));
    std::vector<Field> clock = {Field::Hour, Field::Minute};
    if (!h24_) clock.push_back(Field::Meridiem);
    switch (p.datePickerMode) {
        case CupertinoDatePickerMode::Time:
            return clock;
        case CupertinoDatePickerMode::DateAndTime:
            clock.insert(clock.begin(), Field::Date);
            return clock;
        case CupertinoDatePickerMode::MonthYear:
            // In MonthYear mode the year leads only in the year-first orders.
            if (order == DateOrder::Ymd || order == DateOrder::Ydm)
                return {Field::Year, Field::Month};
            return {Field::Month, Field::Year};
        case CupertinoDatePickerMode::Date:
            break;
    }
    switch (order) {
        case DateOrder::Dmy:
            return {Field::Day, Field::Month, Field::Year};
        case DateOrder::Mdy:
            return {Field::Month, Field::Day, Field::Year};
        case DateOrder::Ymd:
            return {Field::Year, Field::Month, Field::Day};
        case DateOrder::Ydm:
            return {Field::Year, Field::Day, Field::Month};
    }
    return {};
}

void CupertinoDatePickerControl::apply() {
    const CupertinoDatePickerProps& p = props();
    const Control& c = *control();
    // h24_ and interval_ are set first because fieldsFor, the minute rounding below and contentOf
    // all read them.
    h24_ = p.use24hFormat;
    interval_ = intervalOr(c, "minute_interval", p.minuteInterval);
    // maxYear_ is clamped to minYear_..9999, so the year wheel keeps at least one row; e.g.
    // minimum 2000 with maximum 1990 gives maxYear_ 2000 and a single year row.
    minYear_ = int(clampLogged(c, "minimum_year", p.minimumYear, 1, kLastYear));
    maxYear_ =
        int(clampLogged(c, "maximum_year", p.maximumYear.value_or(kLastYear), minYear_, kLastYear));
    // The range starts as the whole year span and is narrowed by first_date and last_date where
    // they parse; e.g. years 2000..2030 with first_date 2010-05-01 start the range at 2010-05-01.
    earliest_ = QDateTime(QDate(minYear_, 1, 1), QTime(0, 0));
    latest_ = QDateTime(QDate(maxYear_, 12, 31), QTime(23, 59));
    if (const auto first = localDateTime(p.firstDate)) earliest_ = std::max(earliest_, *first);
    if (const auto last = localDateTime(p.lastDate)) latest_ = std::min(latest_, *last);
    if (latest_ < earliest_) {
        logBadValue(c, "last_date is before first_date; using first_date for both");
        latest_ = earliest_;
    }

    // A nil or unparsable value falls back to the current time; only the unparsable case is
    // logged.
    QDateTime value = localDateTime(p.value).value_or(QDateTime::currentDateTime());
    if (!p.value.isNil() && !localDateTime(p.value))
        logBadValue(c, "value is not a date-time; showing now");
    const QTime t = value.time();
    // Minutes round down to the interval and seconds drop: 10:37 with interval 15 becomes 10:30,
    // which is a row the minute wheel has.
    value.setTime(QTime(t.hour(), t.minute() - t.minute() % interval_));
    const QDateTime inRange = clamped(value);
    if (inRange != value)
        logBadValue(c,
                    "value is outside first_date..last_date; showing the nearest date-time within");
    shown_ = inRange;

    fields_ = fieldsFor(p);
    // The columns are resized before fillColumns and the wheel loop, which index them by field
    // position.
    columns_.resize(fields_.size());
    frame_.paint(context(), p.bgcolor, std::nullopt);
    // This runs after shown_ is set, since the labels and availability tests read the shown date.
    fillColumns();
    const double extent = positiveOr(c, "item_extent", p.itemExtent, 32);
    for (size_t i = 0; i < fields_.size(); ++i) {
        const Field f = fields_[i];
        WheelShape shape;
        shape.itemExtent = extent;
        // Month, day, hour and minute wrap around; year, day-of-year and AM/PM stop at their ends.
        shape.looping =
            f == Field::Month || f == Field::Day || f == Field::Hour || f == Field::Minute;
        // The outer wheels lean in, as parts of one wide drum.
        if (fields_.size() > 1 && i == 0) shape.offAxisFraction = 0.5;
        if (fields_.size() > 1 && i + 1 == fields_.size()) shape.offAxisFraction = -0.5;
        Wheel& wheel = columns_.wheel(i);
        wheel.setShape(shape);
        wheel.setEnabled(!c.disabled());
        // Each wheel turns to the row of the clamped shown_ value, not the raw value.
        wheel.show(rowOf(f));
    }
    markNeedsLayout();
}

// This is an overlap test: with a range of 09:00..17:00, the span 08:00..08:59 fails because to is
// before earliest_.
bool CupertinoDatePickerControl::available(const QDateTime& from, const QDateTime& to) const {
    return to >= earliest_ && from <= latest_;
}

bool CupertinoDatePickerControl::available(const QDate& from, const QDate& to) const {
    // Dates cover whole days from 00:00 to 23:59, so a day counts if any minute of it is in range.
    return available(QDateTime(from, QTime(0, 0)), QDateTime(to, QTime(23, 59)));
}

// Each case gives the row count, a label per row and, where rows can fall outside the range, a
// test per row. The lambdas read shown_ (or capture its date), so the content must be rebuilt
// whenever shown_ changes.
WheelLabels::Content CupertinoDatePickerControl::contentOf(Field field) const {
    const QDate d = shown_.date();
    switch (field) {
        case Field::Month:
            return {
                12,
                [this](int i) { return locale_.standaloneMonthName(i + 1, QLocale::LongFormat); },
                [this, d](int i) {
                    // A month is available if any of its days in the shown year is.
                    const QDate first(d.year(), i + 1, 1);
                    return available(first, first.addMonths(1).addDays(-1));
                }};
        case Field::Day:
            return {31,
                    [this, d](int i) {
                        // There are always 31 rows. A day the shown month lacks (the 31st in
                        // April) keeps a plain number label and fails the test below.
                        const QDate day(d.year(), d.month(), i + 1);
                        if (!props().showDayOfWeek || !day.isValid()) return QString::number(i + 1);
                        return locale_.dayName(day.dayOfWeek(), QLocale::ShortFormat) + u' ' +
                               QString::number(i + 1);
                    },
                    [this, d](int i) {
                        const QDate day(d.year(), d.month(), i + 1);
                        return day.isValid() && available(day, day);
                    }};
        case Field::Year:
            return {maxYear_ - minYear_ + 1,
                    [this](int i) { return QString::number(minYear_ + i); },
                    [this](int i) {
                        const int y = minYear_ + i;
                        return available(QDate(y, 1, 1), QDate(y, 12, 31));
                    }};
        case Field::Date:
            // Rows run from earliest_ to latest_ inclusive, so a range within a single day gives
            // one row.
            return {int(earliest_.date().daysTo(latest_.date())) + 1,
                    [this](int i) {
                        const QDate day = earliest_.date().addDays(i);
                        return day == QDate::currentDate() ? QStringLiteral("Today")
                                                           : locale_.toString(day, kDateFormat);
                    },
                    {}};
        case Field::Hour:
            // In 12-hour mode, row 0 shows 12, so 00:xx and 12:xx share row 0 and AM/PM tells them
            // apart.
            return {
                h24_ ? 24 : 12,
                [this](int i) { return h24_ ? twoDigits(i) : QString::number(i == 0 ? 12 : i); },
                [this](int i) {
                    // Builds the hour at the shown date and meridiem; it counts if any of its
                    // minutes :00..:59 is in range.
                    const QDateTime at = withRow(Field::Hour, i);
                    const QTime hour(at.time().hour(), 0);
                    return available(QDateTime(at.date(), hour),
                                     QDateTime(at.date(), hour.addSecs(59 * 60)));
                }};
        case Field::Minute:
            // With interval 15 there are 4 rows, labelled 00, 15, 30 and 45.
            return {60 / interval_, [this](int i) { return twoDigits(i * interval_); },
                    [this](int i) {
                        const QDateTime at = withRow(Field::Minute, i);
                        return available(at, at);
                    }};
        case Field::Meridiem:
            return {2, [this](int i) { return i == 0 ? locale_.amText() : locale_.pmText(); }, {}};
    }
    return {};
}

// These are the strings a column must fit, measured by WheelColumns::widthFor. None of them read
// shown_, so a column's width does not change as its wheel turns.
std::vector<QString> CupertinoDatePickerControl::widthSamples(Field field) const {
    std::vector<QString> samples;
    switch (field) {
        case Field::Month:
            for (int m = 1; m <= 12; ++m)
                samples.push_back(locale_.standaloneMonthName(m, QLocale::LongFormat));
            break;
        case Field::Day:
            for (int d = 1; d <= 7; ++d)
                samples.push_back(props().showDayOfWeek ? locale_.dayName(d, QLocale::ShortFormat) +
                                                              QStringLiteral(" 28")
                                                        : QStringLiteral("28"));
            break;
        case Field::Year:
            // "0000" keeps four digits of width even when maxYear_ has fewer, e.g. 999.
            samples = {QString::number(maxYear_), QStringLiteral("0000")};
            break;
        case Field::Date:
            // Every month once, each on another weekday.
            for (int m = 1; m <= 12; ++m)
                samples.push_back(locale_.toString(QDate(2024, m, 28), kDateFormat));
            samples.push_back(QStringLiteral("Today"));
            break;
        case Field::Hour:
        case Field::Minute:
            samples = {QStringLiteral("00")};
            break;
        case Field::Meridiem:
            samples = {locale_.amText(), locale_.pmText()};
            break;
    }
    return samples;
}

void CupertinoDatePickerControl::fillColumns() {
    const TextBox::Look look = WheelFrame::textLook(context());
    const QColor faded = WheelFrame::fadedColor(context());
    for (size_t i = 0; i < fields_.size(); ++i) {
        WheelLabels& labels = columns_.labels(i);
        // The wheel is told only when the row count changes; e.g. a minute interval going from 1
        // to 5 takes that column from 60 to 12 rows.
        const int before = labels.rowCount();
        labels.set(contentOf(fields_[i]), look, faded);
        columns_.setWidth(i, WheelColumns::widthFor(look, widthSamples(fields_[i])));
        if (labels.rowCount() != before) columns_.wheel(i).rowsChanged();
    }
}

// This is the inverse of withRow for shown_: 15:20 in 12-hour mode with interval 5 gives hour row
// 3, minute row 4 and meridiem row 1.
int CupertinoDatePickerControl::rowOf(Field field) const {
    const QDate d = shown_.date();
    const QTime t = shown_.time();
    switch (field) {
        case Field::Month:
            return d.month() - 1;
        case Field::Day:
            return d.day() - 1;
        case Field::Year:
            return d.year() - minYear_;
        case Field::Date:
            // The Date row counts days from earliest_'s date, matching the labels in contentOf.
            return int(earliest_.date().daysTo(d));
        case Field::Hour:
            return h24_ ? t.hour() : t.hour() % 12;
        case Field::Minute:
            return t.minute() / interval_;
        case Field::Meridiem:
            return t.hour() >= 12 ? 1 : 0;
    }
    return 0;
}

// The shown date-time with one field set from a row; a day beyond the
// month's end becomes its last day.
QDateTime CupertinoDatePickerControl::withRow(Field field, int index) const {
    const QDate d = shown_.date();
    const QTime t = shown_.time();
    // The day is held to the month's length: Jan 31 turned to February 2023 gives Feb 28, and Feb
    // 29 2024 turned to 2023 gives Feb 28.
    auto day = [](int y, int m, int wanted) {
        return QDate(y, m, std::min(wanted, QDate(y, m, 1).daysInMonth()));
    };
    switch (field) {
        case Field::Month:
            return QDateTime(day(d.year(), index + 1, d.day()), t);
        case Field::Day:
            return QDateTime(day(d.year(), d.month(), index + 1), t);
        case Field::Year:
            return QDateTime(day(minYear_ + index, d.month(), d.day()), t);
        case Field::Date:
            return QDateTime(earliest_.date().addDays(index), t);
        case Field::Hour:
            // A 12-hour row keeps the current meridiem: from 15:20, row 4 gives 16:20.
            return QDateTime(d,
                             QTime(h24_ ? index : index + (t.hour() >= 12 ? 12 : 0), t.minute()));
        case Field::Minute:
            return QDateTime(d, QTime(t.hour(), index * interval_));
        case Field::Meridiem:
            // Keeps the hour within its half of the day and sets the half: from 09:15, row 1 gives
            // 21:15.
            return QDateTime(d, QTime(t.hour() % 12 + (index == 1 ? 12 : 0), t.minute()));
    }
    return shown_;
}

// An out-of-range value snaps to the nearest end of the range, not to the nearest available row.
QDateTime CupertinoDatePickerControl::clamped(const QDateTime& at) const {
    if (at < earliest_) return earliest_;
    if (at > latest_) return latest_;
    return at;
}

void CupertinoDatePickerControl::settled(size_t column, int index) {
    // A column with no field, or a disabled control, changes nothing.
    if (column >= fields_.size() || control()->disabled()) return;
    const QDateTime before = shown_;
    // The row's date-time can fall outside the range or have its day clamped; e.g. turning to a
    // year before first_date snaps to earliest_, so shown_ may differ from what that wheel shows.
    shown_ = clamped(withRow(fields_[column], index));
    // Day names and availability depend on shown_ (e.g. which days of a new month exist), so the
    // columns are refilled before any wheel turns.
    fillColumns();
    // Wheels left on a row that the date-time does not have turn to the one it has.
    for (size_t i = 0; i < fields_.size(); ++i) {
        const int row = rowOf(fields_[i]);
        if (columns_.wheel(i).selected() != row) columns_.wheel(i).turnTo(row);
    }
    // Only a changed date-time is written back and reported; turning onto a row that clamps back
    // to the same value reports nothing.
    if (shown_ == before) return;
    const Value value = dateTimeValue(shown_);
    // Written back first (and re-rendered), so the program reads it in its handler.
    control()->updateProperties(Map{{"value", value}}, true, true);
    control()->triggerEvent("change", value);
}

Size CupertinoDatePickerControl::layout(const BoxConstraints& constraints) {
    const Size size = WheelFrame::pickerSize(constraints, columns_.naturalWidth());
    // The frame's band uses the first wheel's row height, or 32 when there are no columns.
    frame_.layout(size, columns_.size() ? columns_.wheel(0).shape().itemExtent : 32);
    columns_.layout(size, Alignment::center(), context().rtl);
    return size;
}

}  // namespace zuna
