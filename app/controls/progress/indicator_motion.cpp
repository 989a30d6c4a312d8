#include "indicator_motion.h"

#include <QEasingCurve>
#include <QPointF>
#include <algorithm>
#include <cmath>

namespace zuna {
namespace {

QEasingCurve bezier(double x1, double y1, double x2, double y2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
    return curve;
}

// The curve's progress between two moments of the cycle: 0 before, 1 after.
double phase(const QEasingCurve& curve, double t, double from, double to) {
    if (t <= from) return 0;
    if (t >= to) return 1;
    return curve.valueForProgress((t - from) / (to - from));
}

}  // namespace

std::array<BarSegment, 2> movingBarSegments(int64_t ms) {
    static const QEasingCurve firstHead = bezier(0.2, 0.0, 0.8, 1.0);
    static const QEasingCurve firstTail = bezier(0.4, 0.0, 1.0, 1.0);
    static const QEasingCurve secondHead = bezier(0.0, 0.0, 0.65, 1.0);
    static const QEasingCurve secondTail = bezier(0.1, 0.0, 0.45, 1.0);
    const double t = double(((ms % kBarCycleMs) + kBarCycleMs) % kBarCycleMs);
    // The first line runs long and fast, the second short and later; both
    // start off the bar's start and leave past its end.
    return {BarSegment{phase(firstTail, t, 333, 1083), phase(firstHead, t, 0, 750)},
            BarSegment{phase(secondTail, t, 1267, 1800), phase(secondHead, t, 1000, 1567)}};
}

RingArc spinningRingArc(int64_t ms) {
    static const QEasingCurve ease = bezier(0.4, 0.0, 0.2, 1.0);
    constexpr double kMinSweep = 0.01;  // turns: a dot rather than nothing
    constexpr double kGrowth = 0.75;    // turns the head runs ahead each step
    const int64_t step = ms / kRingStepMs;
    const double t = double(ms % kRingStepMs) / kRingStepMs;
    // First half: the head runs ahead; second half: the tail catches up.
    const double head = kGrowth * phase(ease, t, 0, 0.5);
    const double tail = kGrowth * phase(ease, t, 0.5, 1);
    // Each step starts where the last one's tail stopped, and the whole ring
    // turns steadily on top, a turn every 2.666 seconds.
    const double base =
        kGrowth * double(step % 4) + double(ms % (2 * kRingStepMs)) / (2.0 * kRingStepMs);
    return {std::fmod(base + tail, 1.0), std::max(kMinSweep, head - tail)};
}

int activityHeadTick(int64_t ms) {
    const int64_t step = kActivityTurnMs / kActivityTicks;
    return int(((ms / step) % kActivityTicks + kActivityTicks) % kActivityTicks);
}

double activityTickAlpha(int behind) {
    // The head is bright, the four behind it fade, the rest stay dim.
    return std::max(0.3, 1.0 - 0.15 * std::clamp(behind, 0, kActivityTicks));
}

}  // namespace zuna
