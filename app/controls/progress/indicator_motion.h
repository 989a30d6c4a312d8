#pragma once

#include <array>
#include <cstdint>

namespace zuna {

// Where the moving parts of the indeterminate indicators are at a moment,
// in milliseconds since they started moving. Pure functions of time, so
// every frame draws the state of its own moment.

// A stretch of the bar, in fractions of its length from its start.
struct BarSegment {
    double start = 0;
    double end = 0;
};
// The two lines of the moving bar: each one's head runs ahead and its tail
// follows, over a cycle of 1.8 seconds.
inline constexpr int64_t kBarCycleMs = 1800;
std::array<BarSegment, 2> movingBarSegments(int64_t ms);

// The arc of the spinning ring: where it starts and how far it reaches, in
// turns clockwise from twelve o'clock. The arc grows and shrinks every 1.333
// seconds while the whole ring turns.
struct RingArc {
    double start = 0;
    double sweep = 0;
};
inline constexpr int64_t kRingStepMs = 1333;
RingArc spinningRingArc(int64_t ms);

// The iOS spinner's brightest tick (0 at twelve o'clock, clockwise): one
// step to the next tick every eighth of a second.
inline constexpr int kActivityTicks = 8;
inline constexpr int64_t kActivityTurnMs = 1000;
int activityHeadTick(int64_t ms);
// How opaque a tick is that trails the brightest one by `behind` ticks.
double activityTickAlpha(int behind);

}  // namespace zuna
