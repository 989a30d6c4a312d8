// indicator_bench: what one frame of a moving indicator costs to paint, as
// Qt Quick paints it (QPainter into the item's texture image), and where
// the motion functions stand. A frame every 16.7 ms leaves room for many.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "controls/effects/shimmer_sweep.h"
#include "controls/progress/indicator_motion.h"
#include "controls/progress/indicator_painter.h"

namespace zuna {
namespace {

// Reuses one premultiplied ARGB image and clears it each iteration. The clock advances 16 ms per
// frame, so successive iterations paint successive animation phases, not one frame over and over.
// DoNotOptimize on the pixel buffer keeps the painting from being discarded.
template <typename Paint>
void paintFrames(benchmark::State& state, QSize size, Paint paint) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    int64_t ms = 0;
    for (auto _ : state) {
        image.fill(Qt::transparent);
        // The painter lives only for the iteration, so painting on the image ends before the next
        // fill.
        QPainter painter(&image);
        paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), ms);
        ms += 16;
        benchmark::DoNotOptimize(image.constBits());
    }
}

void BM_MovingBarFrame(benchmark::State& state) {
    BarLook look{QColor(103, 80, 164),
                 QColor(232, 222, 248),
                 QColor(103, 80, 164),
                 4,
                 true,
                 2,
                 BorderRadius::all(Radius::circular(2))};
    // Each frame paints the whole 800 by 4 bar at the frame's time.
    paintFrames(state, QSize(800, 4), [&](QPainter& p, const QRectF& r, int64_t ms) {
        paintBar(p, r, look, std::nullopt, ms);
    });
}
BENCHMARK(BM_MovingBarFrame);

void BM_SpinningRingFrame(benchmark::State& state) {
    RingLook look{QColor(103, 80, 164), QColor(232, 222, 248), 4, 0, 4, Qt::RoundCap};
    paintFrames(state, QSize(48, 48), [&](QPainter& p, const QRectF& r, int64_t ms) {
        // The ring is inset 4 px on every side, so it is painted into a 40 by 40 rectangle inside
        // the 48 by 48 image.
        paintRing(p, r.adjusted(4, 4, -4, -4), look, std::nullopt, ms);
    });
}
BENCHMARK(BM_SpinningRingFrame);

void BM_ActivityIndicatorFrame(benchmark::State& state) {
    paintFrames(state, QSize(20, 20), [](QPainter& p, const QRectF& r, int64_t ms) {
        paintActivity(p, r, 10, QColor(0x99, 0x99, 0x99), std::nullopt, ms);
    });
}
BENCHMARK(BM_ActivityIndicatorFrame);

// Times only the motion functions and the sweep geometry, with no painting. The clock steps 16 ms
// per iteration, as in paintFrames.
void BM_MotionAndSweep(benchmark::State& state) {
    int64_t ms = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(movingBarSegments(ms));
        benchmark::DoNotOptimize(spinningRingArc(ms));
        benchmark::DoNotOptimize(
            sweepBand(QSizeF(400, 80), ShimmerDirection::Ltr, sweepAt(ms, 1500, 0).fraction));
        ms += 16;
    }
}
BENCHMARK(BM_MotionAndSweep);

}  // namespace
}  // namespace zuna

BENCHMARK_MAIN();
