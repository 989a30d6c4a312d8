/*
 * Paints the progress indicators: a linear bar, a ring and the iOS tick spinner. Each is drawn
 * either at a given value or, without one, at the moving state that the motion functions give for
 * the elapsed milliseconds. Bar lengths are handled as spans measured from the bar's start. The
 * track goes down first, in the room the active spans leave with a gap around them, and the active
 * parts are painted over it.
 */
#include "indicator_painter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "controls/paint/box_painter.h"
#include "indicator_motion.h"

namespace zuna {
namespace {

struct Span {
    double start, end;
};

// The stretches of [0, length] that the spans leave free, each kept `gap`
// away from the spans beside it.
std::vector<Span> freeSpans(std::vector<Span> taken, double length, double gap) {
    // Sorting by start lets one left-to-right sweep work, and overlapping spans merge because the
    // cursor keeps the furthest end. Taken {10,30} and {20,50} with gap 4 and length 100 give free
    // {0,6} and {54,100}.
    std::sort(taken.begin(), taken.end(),
              [](const Span& a, const Span& b) { return a.start < b.start; });
    std::vector<Span> free;
    double at = 0;
    for (const Span& s : taken) {
        const double end = s.start - gap;
        // A span starting within the gap of the cursor leaves no free stretch before it.
        if (end > at) free.push_back({at, end});
        at = std::max(at, s.end + gap);
    }
    if (at < length) free.push_back({at, length});
    return free;
}

void fillSpan(QPainter& p, const QRectF& rect, const Span& s, const QColor& color,
              const BarLook& look) {
    // Empty or fully transparent spans draw nothing.
    if (s.end <= s.start || color.alpha() == 0) return;
    // Right to left, the bar's start is its right end.
    const double x = look.rtl ? rect.right() - s.end : rect.left() + s.start;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(roundedBoxPath(QRectF(x, rect.top(), s.end - s.start, rect.height()), look.radius));
}

// An arc in turns clockwise from twelve o'clock, as Qt's angles (sixteenths
// of a degree, anticlockwise from three o'clock).
void drawArc(QPainter& p, const QRectF& circle, double start, double sweep) {
    if (sweep <= 0) return;
    // A start of 0 turns gives 90 × 16 = 1440, and a sweep of 0.25 turns gives -1440; the negative
    // sweep runs clockwise in Qt.
    p.drawArc(circle, int(std::lround((90 - start * 360) * 16)),
              -int(std::lround(sweep * 360 * 16)));
}

}  // namespace

void paintBar(QPainter& painter, const QRectF& rect, const BarLook& look,
              std::optional<double> value, int64_t ms) {
    if (rect.isEmpty()) return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double length = rect.width();
    std::vector<Span> active;
    if (value) {
        // The value is clamped to 0..1 and scaled, so 0.5 on a 200-wide bar gives the span 0 to
        // 100.
        const double v = std::clamp(*value, 0.0, 1.0) * length;
        if (v > 0) active.push_back({0, v});
    } else {
        for (const BarSegment& s : movingBarSegments(ms)) {
            // Segments that have not started yet, or have already run off the bar, are empty and
            // skipped.
            if (s.end > s.start) active.push_back({s.start * length, s.end * length});
        }
    }
    // With no gap the whole track is drawn, and the active spans cover it.
    if (look.gap <= 0) {
        fillSpan(painter, rect, {0, length}, look.track, look);
    } else {
        for (const Span& s : freeSpans(active, length, look.gap))
            fillSpan(painter, rect, s, look.track, look);
    }
    for (const Span& s : active)
        fillSpan(painter, rect, s, look.active, look);
    // The stop dot is drawn only on a bar with a value. It sits half the bar's height in from the
    // end, centred in a rounded end.
    if (value && look.stopDot && look.stop.alpha() > 0) {
        const double r = std::min(look.stopRadius, rect.height() / 2);
        const double fromEnd = rect.height() / 2;
        const QPointF centre(look.rtl ? rect.left() + fromEnd : rect.right() - fromEnd,
                             rect.center().y());
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.stop);
        painter.drawEllipse(centre, r, r);
    }
}

double ringOverhang(const RingLook& look) {
    // How far the stroke reaches outside the box: strokeAlign -1 gives 0, 0 gives half the width,
    // and 1 gives the full width. Width 4 with align 0 gives 2.
    return std::max(0.0, (look.strokeAlign + 1) * look.strokeWidth / 2);
}

void paintRing(QPainter& painter, const QRectF& box, const RingLook& look,
               std::optional<double> value, int64_t ms) {
    const double side = std::min(box.width(), box.height());
    // strokeAlign moves the stroke's centre line by half-widths: a 40 box with width 4 and align
    // -1 gives radius 18, so the stroke stays inside.
    const double radius = side / 2 + look.strokeAlign * look.strokeWidth / 2;
    if (side <= 0 || radius <= 0 || look.strokeWidth <= 0) return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF circle(box.center() - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    RingArc arc;
    if (value) {
        arc = {0, std::clamp(*value, 0.0, 1.0)};
    } else {
        arc = spinningRingArc(ms);
    }
    QPen pen(look.track, look.strokeWidth, Qt::SolidLine, look.cap);
    if (look.track.alpha() > 0) {
        painter.setPen(pen);
        if (look.gap <= 0 || arc.sweep <= 0) {
            // A full track circle is drawn when there is no gap or no active arc.
            painter.drawEllipse(circle);
        } else {
            // Round and square caps reach half the line's width past each
            // end of the arc: the gap keeps clear of them.
            const double capReach = look.cap == Qt::FlatCap ? 0 : look.strokeWidth;
            // The gap is converted from length to turns of the circumference. The track starts
            // past the arc's end and covers the rest of the turn, less one gap at each side.
            const double gapTurns = (look.gap + capReach) / (2 * std::numbers::pi * radius);
            drawArc(painter, circle, arc.start + arc.sweep + gapTurns,
                    1 - arc.sweep - 2 * gapTurns);
        }
    }
    pen.setColor(look.active);
    painter.setPen(pen);
    drawArc(painter, circle, arc.start, arc.sweep);
}

void paintActivity(QPainter& painter, const QRectF& box, double radius, const QColor& color,
                   std::optional<double> progress, int64_t ms) {
    if (radius <= 0) return;
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Ticks are a fifth of the radius wide.
    const double width = radius / 5;
    QPen pen(color, width, Qt::SolidLine, Qt::RoundCap);
    const int head = activityHeadTick(ms);
    for (int i = 0; i < kActivityTicks; ++i) {
        double alpha;
        if (progress) {
            // With progress, tick i shows only when i < progress × 8, so 0.5 shows ticks 0 to 3 at
            // full strength.
            if (i >= std::clamp(*progress, 0.0, 1.0) * kActivityTicks) continue;
            alpha = 1;
        } else {
            // Counts how many ticks back from the head, wrapping: head 2 and i 7 give 3.
            alpha = activityTickAlpha((head - i + kActivityTicks) % kActivityTicks);
        }
        QColor c = color;
        // Multiplied so that the colour's own alpha still applies.
        c.setAlphaF(float(color.alphaF() * alpha));
        pen.setColor(c);
        painter.setPen(pen);
        const double angle = 2 * std::numbers::pi * i / kActivityTicks;
        // Angle 0 gives (0, -1), straight up in Qt's downward y, and rising angles turn clockwise.
        const QPointF dir(std::sin(angle), -std::cos(angle));
        // Round ends stay within the radius.
        painter.drawLine(box.center() + dir * (radius / 2),
                         box.center() + dir * (radius - width / 2));
    }
}

}  // namespace zuna
