/*
 * Draws the hour and minute boxes and the AM and PM toggle in one painted item, and turns releases
 * on them into onUnit and onPeriod calls. Its geometry is fixed by constants: two 96-wide boxes
 * with a 24-wide colon between them, and in 12-hour form a 52-wide period column 12 further on.
 * Painting and hit testing both use the same rectangle methods, so they always agree. setState
 * resizes the item to the width of its form, while setLook only repaints.
 */
#include "time_selector_item.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace zuna {
namespace {
constexpr double kBoxWidth = 96;
constexpr double kSeparator = 24;
constexpr double kPeriodGap = 12;
constexpr double kPeriodWidth = 52;
constexpr double kRadius = 8;

// Zero-pads to two digits: 7 gives "07" and 45 stays "45".
QString twoDigits(int n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}  // namespace

TimeSelectorItem::TimeSelectorItem(QQuickItem* parent) : BoundedPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
    setCursor(QCursor(Qt::PointingHandCursor));
    // With the default state (twelve-hour, not period only) this is 2 × 96 + 24 + 12 + 52 = 276
    // wide.
    setSize(QSizeF(naturalWidth(), kHeight));
}

void TimeSelectorItem::setLook(const Look& look) {
    // An equal look skips the repaint.
    if (look == look_) return;
    look_ = look;
    update();
}

void TimeSelectorItem::setState(const State& state) {
    if (state == state_) return;
    state_ = state;
    // Resized on every state change, because twelve and periodOnly change the width.
    setSize(QSizeF(naturalWidth(), kHeight));
    update();
}

double TimeSelectorItem::naturalWidth() const {
    // Period only in 24-hour form has nothing to draw, so the width is 0.
    if (state_.periodOnly) return state_.twelve ? kPeriodWidth : 0;
    return 2 * kBoxWidth + kSeparator + (state_.twelve ? kPeriodGap + kPeriodWidth : 0);
}

QRectF TimeSelectorItem::hourRect() const {
    return QRectF(0, 0, kBoxWidth, kHeight);
}

QRectF TimeSelectorItem::minuteRect() const {
    return QRectF(kBoxWidth + kSeparator, 0, kBoxWidth, kHeight);
}

QRectF TimeSelectorItem::amRect() const {
    if (!state_.twelve) return {};
    // Beside typed fields the toggle starts at the item's left edge; otherwise it starts at 2 × 96
    // + 24 + 12 = 228.
    const double x = state_.periodOnly ? 0 : 2 * kBoxWidth + kSeparator + kPeriodGap;
    return QRectF(x, 0, kPeriodWidth, kHeight / 2);
}

QRectF TimeSelectorItem::pmRect() const {
    if (!state_.twelve) return {};
    // PM is the lower half, moved down by 40.
    return amRect().translated(0, kHeight / 2);
}

void TimeSelectorItem::mousePressEvent(QMouseEvent* event) {
    // The press is accepted so that Qt delivers the matching release to this item.
    event->accept();
}

void TimeSelectorItem::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const QPointF at = event->position();
    // In period-only form the hour rectangle (0 to 96) would overlap the toggle (0 to 52), so only
    // the period halves are tested.
    if (state_.periodOnly) {
        if (amRect().contains(at) && onPeriod)
            onPeriod(false);
        else if (pmRect().contains(at) && onPeriod)
            onPeriod(true);
        return;
    }
    // The first hit wins. A release on the colon or outside every box does nothing.
    if (hourRect().contains(at) && onUnit)
        onUnit(false);
    else if (minuteRect().contains(at) && onUnit)
        onUnit(true);
    else if (amRect().contains(at) && onPeriod)
        onPeriod(false);
    else if (pmRect().contains(at) && onPeriod)
        onPeriod(true);
}

void TimeSelectorItem::paint(QPainter* painter) {
    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    // Twelve-hour form shows 0 and 12 as 12: hour 0 shows 12, and 13 shows 1.
    const int shownHour =
        state_.twelve ? (state_.hour % 12 == 0 ? 12 : state_.hour % 12) : state_.hour;
    if (!state_.periodOnly) paintTime(p, shownHour);
    if (state_.twelve) paintPeriod(p);
}

void TimeSelectorItem::paintTime(QPainter& p, int shownHour) {
    auto box = [&](const QRectF& r, bool chosen, const QString& text) {
        p.setPen(Qt::NoPen);
        p.setBrush(chosen ? look_.chosenBox : look_.box);
        p.drawRoundedRect(r, kRadius, kRadius);
        p.setPen(chosen ? look_.onChosenBox : look_.onBox);
        p.setFont(look_.digits);
        p.drawText(r, Qt::AlignCenter, text);
    };
    // The hour box is filled while the dial sets hours. Twelve-hour hours are not padded, so 9
    // shows "9" rather than "09".
    box(hourRect(), !state_.minutes,
        state_.twelve ? QString::number(shownHour) : twoDigits(shownHour));
    box(minuteRect(), state_.minutes, twoDigits(state_.minute));
    p.setPen(look_.text);
    p.setFont(look_.digits);
    p.drawText(QRectF(kBoxWidth, 0, kSeparator, kHeight), Qt::AlignCenter, QStringLiteral(":"));
}

void TimeSelectorItem::paintPeriod(QPainter& p) {
    // AM over PM in one outlined box, the half of the day filled.
    const bool pm = state_.hour >= 12;
    const QRectF whole = amRect().united(pmRect());
    QPainterPath outline;
    // Inset by half a pixel so the one-pixel outline lands on whole pixels inside the item.
    outline.addRoundedRect(whole.adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    p.save();
    // The clip makes the filled half follow the rounded corners of the outline.
    p.setClipPath(outline);
    p.fillRect(pm ? pmRect() : amRect(), look_.chosenPeriod);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(look_.outline, 1));
    p.drawPath(outline);
    p.drawLine(QPointF(whole.left(), whole.center().y()),
               QPointF(whole.right(), whole.center().y()));
    p.setFont(look_.period);
    // The chosen half's label takes the onChosenPeriod colour; the other half takes the plain text
    // colour.
    p.setPen(pm ? look_.text : look_.onChosenPeriod);
    p.drawText(amRect(), Qt::AlignCenter, look_.am);
    p.setPen(pm ? look_.onChosenPeriod : look_.text);
    p.drawText(pmRect(), Qt::AlignCenter, look_.pm);
}

}  // namespace zuna
