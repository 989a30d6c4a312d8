/*
 * Draws and handles a date picker: a bar with the month title and arrows, above either a month's
 * day grid or a scrolling grid of years. It keeps no date of its own: setState gives month, range,
 * chosen ends and today, and every choice goes out through onDay, onYear, onMonth or
 * onToggleYears. The view changes only when the owner sets a new state. hitAt is the one geometry
 * test shared by hover painting, the cursor and clicks, so what looks hoverable and what can be
 * clicked agree.
 */
#include "calendar_item.h"

#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace zuna {
namespace {
constexpr double kNavHeight = 52;
constexpr double kCell = 48;
constexpr double kDay = 40;  // a day's circle
constexpr double kYearRow = 52;
constexpr double kYearWidth = 72, kYearHeight = 36;
constexpr int kYearColumns = 3;

QRectF centred(const QRectF& cell, double w, double h) {
    return QRectF(cell.center().x() - w / 2, cell.center().y() - h / 2, w, h);
}

// A chevron of two strokes, pointing left or right, in a box of 24.
void chevron(QPainter& p, QPointF centre, bool left, const QColor& color) {
    QPen pen(color, 2);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    const double dx = left ? -3 : 3;
    QPainterPath path;
    path.moveTo(centre + QPointF(-dx, -6));
    path.lineTo(centre + QPointF(dx, 0));
    path.lineTo(centre + QPointF(-dx, 6));
    p.drawPath(path);
}

}  // namespace

CalendarItem::CalendarItem(QQuickItem* parent) : BoundedPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setAntialiasing(true);
    setSize(QSizeF(kWidth, kHeight));
}

void CalendarItem::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void CalendarItem::setState(const State& state) {
    if (state == state_) return;
    // The list scrolls to the chosen year only as the years open, so later state changes leave the
    // user's scroll alone.
    const bool opening = state.years && !state_.years;
    state_ = state;
    if (opening) scrollToChosenYear();
    update();
}

bool CalendarItem::allowed(QDate day) const {
    return day.isValid() && day >= state_.first && day <= state_.last;
}

// Another month is shown while some of its days are allowed.
bool CalendarItem::canGo(int months) const {
    // state_.month is used as the month's first day. From March 1, canGo(1) looks at April 1:
    // April can be shown if April 1 is not after last and April 30 is not before first.
    const QDate to = state_.month.addMonths(months);
    return to.isValid() && to <= state_.last && to.addMonths(1).addDays(-1) >= state_.first;
}

QRectF CalendarItem::monthLabelRect() const {
    return QRectF(0, 0, kWidth - 2 * kCell, kNavHeight);
}

QRectF CalendarItem::previousRect() const {
    return QRectF(kWidth - 2 * kCell, (kNavHeight - kCell) / 2, kCell, kCell);
}

QRectF CalendarItem::nextRect() const {
    return QRectF(kWidth - kCell, (kNavHeight - kCell) / 2, kCell, kCell);
}

QRectF CalendarItem::dayRect(QDate day) const {
    const QDate first = state_.month;
    if (state_.years || !day.isValid() || day.year() != first.year() ||
        day.month() != first.month())
        return {};
    // Columns count from the locale's first weekday. A month starting on Wednesday (3) with Monday
    // (1) first has lead 2, so day 10 has index 11: column 4, row 1, at x 192 and y 52 + 48 + 48 =
    // 148, below the weekday row.
    const int lead = (first.dayOfWeek() - int(state_.locale.firstDayOfWeek()) + 7) % 7;
    const int index = lead + day.day() - 1;
    return QRectF((index % 7) * kCell, kNavHeight + kCell + (index / 7) * kCell, kCell, kCell);
}

QRectF CalendarItem::yearRect(int year) const {
    if (!state_.years || year < state_.first.year() || year > state_.last.year()) return {};
    // With first year 1900, year 1905 has index 5: column 2, row 1, with its top at 104 less the
    // scroll.
    const int index = year - state_.first.year();
    const double columnWidth = kWidth / kYearColumns;
    const QRectF cell((index % kYearColumns) * columnWidth,
                      kNavHeight + (index / kYearColumns) * kYearRow - yearScroll_, columnWidth,
                      kYearRow);
    // Rows wholly under the bar or past the bottom give empty rects, which paintYears skips.
    if (cell.bottom() <= kNavHeight || cell.top() >= kHeight) return {};
    return cell;
}

double CalendarItem::maxYearScroll() const {
    const int years = state_.last.year() - state_.first.year() + 1;
    const int rows = (years + kYearColumns - 1) / kYearColumns;
    // The scroll range is the list's height less the visible body; 200 years make 67 rows and 3484
    // pixels, and a list that fits gives 0.
    return std::max(0.0, rows * kYearRow - (kHeight - kNavHeight));
}

void CalendarItem::scrollToChosenYear() {
    const int year = (state_.start.isValid() ? state_.start : state_.month).year();
    const int row = std::max(0, year - state_.first.year()) / kYearColumns;
    // Centres the chosen year's row in the body; a chosen year before the first goes to row 0, and
    // the clamp keeps the list from scrolling past either end.
    const double middle = row * kYearRow - (kHeight - kNavHeight - kYearRow) / 2;
    yearScroll_ = std::clamp(middle, 0.0, maxYearScroll());
}

CalendarItem::Hit CalendarItem::hitAt(QPointF at) const {
    Hit hit;
    // The label is tested first; the arrows count only in days view and only while canGo allows
    // the move, so a disabled arrow is no hit and gets no hand cursor.
    if (monthLabelRect().contains(at))
        hit.kind = Hit::Kind::Label;
    else if (!state_.years && previousRect().contains(at) && canGo(-1))
        hit.kind = Hit::Kind::Previous;
    else if (!state_.years && nextRect().contains(at) && canGo(1))
        hit.kind = Hit::Kind::Next;
    // Anything else in the bar, including the off-item point that hoverLeaveEvent stores, is no
    // hit.
    if (hit.kind != Hit::Kind::None || at.y() < kNavHeight) return hit;
    if (state_.years) {
        // A point at the right edge gives column 3, which is clamped to the last column; years
        // past last are no hit.
        const int column = int(at.x() / (kWidth / kYearColumns));
        const int row = int((at.y() - kNavHeight + yearScroll_) / kYearRow);
        const int year =
            state_.first.year() + row * kYearColumns + std::clamp(column, 0, kYearColumns - 1);
        if (year <= state_.last.year()) hit = {Hit::Kind::Year, {}, year};
        return hit;
    }
    for (QDate d = state_.month; d.isValid() && d.month() == state_.month.month();
         d = d.addDays(1)) {
        // Only the day's 40 pixel circle counts, not its 48 pixel cell, and days outside the
        // allowed range never hit.
        if (allowed(d) && centred(dayRect(d), kDay, kDay).contains(at))
            return {Hit::Kind::Day, d, 0};
    }
    return hit;
}

void CalendarItem::mousePressEvent(QMouseEvent* event) {
    pressedAt_ = event->position();
    event->accept();
}

void CalendarItem::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const Hit hit = hitAt(event->position());
    // Both points are tested against the state as it is at release, not against what was under the
    // press when it began.
    const Hit pressed = hitAt(pressedAt_);
    // A press that moved to something else chooses nothing.
    if (hit.kind != pressed.kind || hit.day != pressed.day || hit.year != pressed.year) return;
    switch (hit.kind) {
        case Hit::Kind::Day:
            if (onDay) onDay(hit.day);
            break;
        case Hit::Kind::Year:
            if (onYear) onYear(hit.year);
            break;
        case Hit::Kind::Previous:
            // The item never moves its own month; it asks the owner and redraws when the new state
            // arrives.
            if (onMonth) onMonth(state_.month.addMonths(-1));
            break;
        case Hit::Kind::Next:
            if (onMonth) onMonth(state_.month.addMonths(1));
            break;
        case Hit::Kind::Label:
            if (onToggleYears) onToggleYears();
            break;
        case Hit::Kind::None:
            break;
    }
}

void CalendarItem::hoverMoveEvent(QHoverEvent* event) {
    hover_ = event->position();
    setCursor(
        QCursor(hitAt(hover_).kind == Hit::Kind::None ? Qt::ArrowCursor : Qt::PointingHandCursor));
    update();
}

void CalendarItem::hoverLeaveEvent(QHoverEvent*) {
    // (-1, -1) lies outside every rect, so hitAt finds nothing there and no hover is drawn.
    hover_ = QPointF(-1, -1);
    update();
}

void CalendarItem::wheelEvent(QWheelEvent* event) {
    // The event is accepted in both views, so wheel turns never scroll what lies below.
    event->accept();
    if (!state_.years) return;
    yearScroll_ =
        std::clamp(yearScroll_ - event->angleDelta().y() / 120.0 * kYearRow, 0.0, maxYearScroll());
    update();
}

void CalendarItem::paint(QPainter* painter) {
    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    paintNavigation(p);
    p.save();
    // The clip keeps year rows scrolled up under the bar from painting over it.
    p.setClipRect(QRectF(0, kNavHeight, kWidth, kHeight - kNavHeight));
    if (state_.years)
        paintYears(p);
    else
        paintDays(p);
    p.restore();
}

void CalendarItem::paintNavigation(QPainter& p) {
    const Hit hover = hitAt(hover_);
    const QString title = state_.locale.standaloneMonthName(state_.month.month()) + u' ' +
                          QString::number(state_.month.year());
    p.setFont(look_.label);
    p.setPen(look_.quiet);
    const QRectF label = monthLabelRect().adjusted(12, 0, 0, 0);
    QRectF drawn;
    // drawn receives the text's actual box, so the triangle sits 14 pixels after the title
    // whatever its length.
    p.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, title, &drawn);
    // The little triangle that opens the years, turned over while they are open.
    const QPointF tip(drawn.right() + 14, kNavHeight / 2 + (state_.years ? -2.5 : 2.5));
    const double dy = state_.years ? 5 : -5;
    QPainterPath triangle;
    triangle.moveTo(tip);
    triangle.lineTo(tip + QPointF(-5, dy));
    triangle.lineTo(tip + QPointF(5, dy));
    triangle.closeSubpath();
    p.fillPath(triangle, look_.quiet);
    if (state_.years) return;
    for (const bool previous : {true, false}) {
        const QRectF box = previous ? previousRect() : nextRect();
        const bool enabled = canGo(previous ? -1 : 1);
        const bool hovered = hover.kind == (previous ? Hit::Kind::Previous : Hit::Kind::Next);
        if (hovered) {
            p.setPen(Qt::NoPen);
            p.setBrush(look_.hover);
            p.drawEllipse(centred(box, kDay, kDay));
        }
        chevron(p, box.center(), previous, enabled ? look_.quiet : look_.disabled);
    }
}

void CalendarItem::paintDays(QPainter& p) {
    const QLocale& locale = state_.locale;
    // The weekdays' initials, from the locale's first day of the week.
    p.setFont(look_.weekday);
    p.setPen(look_.text);
    const int firstDay = int(locale.firstDayOfWeek());
    for (int i = 0; i < 7; ++i) {
        // With Sunday (7) first, i = 0 gives 7 and i = 1 gives 1, Monday.
        const int day = (firstDay - 1 + i) % 7 + 1;
        p.drawText(QRectF(i * kCell, kNavHeight, kCell, kCell), Qt::AlignCenter,
                   locale.standaloneDayName(day, QLocale::NarrowFormat));
    }
    const Hit hover = hitAt(hover_);
    const QDate start = state_.start, end = state_.end;
    // A band needs two valid ends with end after start; a single chosen day, or equal ends, has
    // none.
    const bool band = start.isValid() && end.isValid() && end > start;
    p.setFont(look_.day);
    for (QDate d = state_.month; d.isValid() && d.month() == state_.month.month();
         d = d.addDays(1)) {
        const QRectF cell = dayRect(d);
        const QRectF circle = centred(cell, kDay, kDay);
        const bool chosen = d == start || d == end;
        // A range's band runs between the ends' centres, under their circles.
        if (band && d >= start && d <= end) {
            QRectF strip(cell.left(), circle.top(), cell.width(), kDay);
            if (d == start) strip.setLeft(cell.center().x());
            if (d == end) strip.setRight(cell.center().x());
            p.fillRect(strip, look_.band);
        }
        p.setPen(Qt::NoPen);
        if (chosen) {
            p.setBrush(look_.primary);
            p.drawEllipse(circle);
        } else if (hover.kind == Hit::Kind::Day && hover.day == d) {
            p.setBrush(look_.hover);
            p.drawEllipse(circle);
        }
        // Today gets a ring only when it is not chosen, since the chosen fill already marks it.
        if (d == state_.today && !chosen) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(look_.primary, 1));
            p.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
        }
        // The order decides: chosen wins over not allowed, which wins over today.
        const QColor color = chosen              ? look_.onPrimary
                             : !allowed(d)       ? look_.disabled
                             : d == state_.today ? look_.primary
                                                 : look_.text;
        p.setPen(color);
        p.drawText(cell, Qt::AlignCenter, locale.toString(d.day()));
    }
}

void CalendarItem::paintYears(QPainter& p) {
    const Hit hover = hitAt(hover_);
    const int chosen = (state_.start.isValid() ? state_.start : state_.month).year();
    p.setFont(look_.day);
    // Only the rows in view: the allowed years may run to thousands.
    const int firstRow = int(yearScroll_ / kYearRow);
    // lastRow adds one for the partly shown bottom row, and `to` adds one more; yearRect discards
    // any that fall outside. A scroll of 130 gives firstRow 2, so drawing begins at the first year
    // plus 6.
    const int lastRow = firstRow + int((kHeight - kNavHeight) / kYearRow) + 1;
    const int from = state_.first.year() + firstRow * kYearColumns;
    const int to =
        std::min(state_.last.year(), state_.first.year() + (lastRow + 1) * kYearColumns - 1);
    for (int year = from; year <= to; ++year) {
        const QRectF cell = yearRect(year);
        if (cell.isEmpty()) continue;
        const QRectF pill = centred(cell, kYearWidth, kYearHeight);
        p.setPen(Qt::NoPen);
        if (year == chosen) {
            p.setBrush(look_.primary);
            p.drawRoundedRect(pill, kYearHeight / 2, kYearHeight / 2);
        } else if (hover.kind == Hit::Kind::Year && hover.year == year) {
            p.setBrush(look_.hover);
            p.drawRoundedRect(pill, kYearHeight / 2, kYearHeight / 2);
        }
        // Today's year gets the same ring as today's day, and likewise only when it is not chosen.
        if (year == state_.today.year() && year != chosen) {
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(look_.primary, 1));
            p.drawRoundedRect(pill.adjusted(0.5, 0.5, -0.5, -0.5), kYearHeight / 2,
                              kYearHeight / 2);
        }
        p.setPen(year == chosen                ? look_.onPrimary
                 : year == state_.today.year() ? look_.primary
                                               : look_.text);
        p.drawText(pill, Qt::AlignCenter, QString::number(year));
    }
}

}  // namespace zuna
