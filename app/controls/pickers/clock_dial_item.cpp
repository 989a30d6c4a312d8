/*
 * Draws a round clock face and turns pointer positions into hour or minute values. pointFor maps a
 * value to a point on the face and valueAt maps a point back, both measuring clockwise from the
 * top, so a number drawn by paint sits where a press on it picks it. setValue and pick both keep
 * unit_ and value_ and repaint only when they change. A press and each move after it go through
 * pick, which reports through onChange; the release calls onRelease.
 */
#include "clock_dial_item.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace zuna {
namespace {
// With kDiameter 256 the centre is 128 out, so the outer numbers stand 100 from it and the inner
// ring 64.
constexpr double kOuter = 128 - 28;  // the outer numbers' distance from the centre
constexpr double kInner = 128 - 64;  // the inner ring's, for 24 hours
constexpr double kDisc = 48;         // the disc at the hand's end
constexpr double kCentreDot = 8;

// The angle of a position of n round the face, clockwise from the top.
double angleOf(int position, int positions) {
    // Position 3 of 12 gives pi/2, the three o'clock point; position 15 of 60 gives the same.
    return 2 * std::numbers::pi * position / positions;
}

}  // namespace

ClockDialItem::ClockDialItem(QQuickItem* parent) : BoundedPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
    setSize(QSizeF(kDiameter, kDiameter));
    setCursor(QCursor(Qt::PointingHandCursor));
}

void ClockDialItem::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

void ClockDialItem::setValue(Unit unit, int value) {
    if (unit == unit_ && value == value_) return;
    unit_ = unit;
    value_ = value;
    update();
}

QPointF ClockDialItem::pointFor(Unit unit, int value) const {
    const QPointF centre(kDiameter / 2, kDiameter / 2);
    double radius = kOuter, angle = 0;
    switch (unit) {
        case Unit::Hours12:
            angle = angleOf(value % 12, 12);
            break;
        case Unit::Hours24:
            angle = angleOf(value % 12, 12);
            // Values 12 to 23 share the angles of 0 to 11 on the inner ring, so 12 stands at the
            // top inside 0.
            if (value >= 12) radius = kInner;
            break;
        case Unit::Minutes:
            angle = angleOf(value, 60);
            break;
    }
    // Sine for x and minus cosine for y because screen y grows downward: angle 0 gives the centre
    // plus (0, -100), that is (128, 28), the top.
    return centre + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
}

int ClockDialItem::valueAt(QPointF at) const {
    const QPointF d = at - QPointF(kDiameter / 2, kDiameter / 2);
    // atan2 of x against minus y measures clockwise from the top, as angleOf does: a point 50
    // right of the centre gives (50, 0) and pi/2.
    double angle = std::atan2(d.x(), -d.y());
    if (angle < 0) angle += 2 * std::numbers::pi;
    const double turn = angle / (2 * std::numbers::pi);
    // Rounding can reach a full turn, which % folds back: a turn of 0.995 gives 59.7, rounded 60,
    // reported 0.
    if (unit_ == Unit::Minutes) return int(std::lround(turn * 60)) % 60;
    const int hour = int(std::lround(turn * 12)) % 12;
    // The top of a 12-hour face reads as 12, never 0.
    if (unit_ == Unit::Hours12) return hour == 0 ? 12 : hour;
    // Nearer the inner ring than the outer: the afternoon's hours.
    const bool inner = std::hypot(d.x(), d.y()) < (kOuter + kInner) / 2;
    return inner ? hour + 12 : hour;
}

void ClockDialItem::pick(QPointF at) {
    const int value = valueAt(at);
    if (value != value_) {
        value_ = value;
        update();
    }
    // Reported on every press and move, even when the value stays, so the listener sees each step
    // of a drag.
    if (onChange) onChange(value);
}

void ClockDialItem::mousePressEvent(QMouseEvent* event) {
    // Accepting the press makes the item take the moves and the release that follow it.
    event->accept();
    pick(event->position());
}

void ClockDialItem::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    pick(event->position());
}

void ClockDialItem::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (onRelease) onRelease();
}

void ClockDialItem::paint(QPainter* painter) {
    QPainter& p = *painter;
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(kDiameter / 2, kDiameter / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(look_.face);
    p.drawEllipse(QRectF(0, 0, kDiameter, kDiameter));

    // The hand under the numbers, its disc under the one it points at.
    const QPointF end = pointFor(unit_, value_);
    p.setPen(QPen(look_.hand, 2));
    p.drawLine(centre, end);
    p.setPen(Qt::NoPen);
    p.setBrush(look_.hand);
    p.drawEllipse(centre, kCentreDot / 2, kCentreDot / 2);
    p.drawEllipse(end, kDisc / 2, kDisc / 2);

    p.setFont(look_.numbers);
    auto number = [&](int value, const QString& text) {
        const QPointF at = pointFor(unit_, value);
        // Only the exact value lights its number in onHand; a minute such as 7 lights none, its
        // disc standing between 5 and 10, and an Hours12 value of 0 lights 12.
        const bool on = unit_ == Unit::Minutes ? value == value_
                                               : value == value_ || (value == 12 && value_ == 0 &&
                                                                     unit_ == Unit::Hours12);
        p.setPen(on ? look_.onHand : look_.text);
        p.drawText(QRectF(at.x() - kDisc / 2, at.y() - kDisc / 2, kDisc, kDisc), Qt::AlignCenter,
                   text);
    };
    switch (unit_) {
        case Unit::Hours12:
            for (int h = 1; h <= 12; ++h)
                number(h, QString::number(h));
            break;
        case Unit::Hours24:
            for (int h = 0; h < 24; ++h)
                number(h, h == 0 ? QStringLiteral("00") : QString::number(h));
            break;
        case Unit::Minutes:
            for (int m = 0; m < 60; m += 5)
                number(m, QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
            break;
    }
}

}  // namespace zuna
