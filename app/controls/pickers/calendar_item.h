#pragma once

#include <QColor>
#include <QDate>
#include <QFont>
#include <QLocale>
#include <QRectF>
#include <functional>

#include "controls/paint/texture_bounds.h"

namespace zuna {

// A Material month calendar, drawn in one item: the month's name (a press
// opens the years) with the previous and next month beside it, the
// weekdays' initials from the locale's first day of the week, and the days,
// the chosen ones filled, a range's days between them banded, today ringed
// and days outside the allowed ones dimmed. With the years open, a grid of
// the allowed years that the wheel scrolls. It only reports presses; the
// picker decides and sets the state again.
class CalendarItem final : public BoundedPaintedItem {
    Q_OBJECT
public:
    struct Look {
        QFont label, weekday, day;
        QColor text, quiet, primary, onPrimary, band, hover, disabled;
        bool operator==(const Look&) const = default;
    };
    struct State {
        QLocale locale;
        QDate first, last, today;
        QDate start, end;  // the chosen day, or a range's ends
        QDate month;       // the first day of the month on show
        bool years = false;
        bool operator==(const State&) const = default;
    };
    static constexpr double kWidth = 7 * 48;
    static constexpr double kHeight = 52 + 7 * 48;

    explicit CalendarItem(QQuickItem* parent = nullptr);

    void setLook(const Look& look);
    void setState(const State& state);
    const State& state() const { return state_; }

    // Where a day of the month on show lies; empty for other days.
    QRectF dayRect(QDate day) const;
    // Where a year lies in the open years (scrolled); empty when not in view.
    QRectF yearRect(int year) const;
    QRectF previousRect() const;
    QRectF nextRect() const;
    QRectF monthLabelRect() const;

    std::function<void(QDate day)> onDay;
    std::function<void(int year)> onYear;
    std::function<void(QDate month)> onMonth;
    std::function<void()> onToggleYears;

    void paint(QPainter* painter) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hoverMoveEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // What lies under a point: a day, a year, a month to go to, or the label.
    struct Hit {
        enum class Kind { None, Day, Year, Previous, Next, Label } kind = Kind::None;
        QDate day;
        int year = 0;
    };
    Hit hitAt(QPointF at) const;
    bool allowed(QDate day) const;
    bool canGo(int months) const;
    void paintNavigation(QPainter& p);
    void paintDays(QPainter& p);
    void paintYears(QPainter& p);
    void scrollToChosenYear();
    double maxYearScroll() const;

    Look look_;
    State state_;
    QPointF pressedAt_;
    QPointF hover_{-1, -1};
    double yearScroll_ = 0;
};

}  // namespace zuna
