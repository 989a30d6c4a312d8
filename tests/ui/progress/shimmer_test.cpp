// The shimmer: a highlight that sweeps over its content's shape once per
// period, as many times as asked or without end, stands still while
// disabled and goes on when enabled; and its errors.
#include "controls/effects/shimmer_control.h"
#include "pixels.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

const QColor kBase(0x40, 0x40, 0x40);

class ShimmerTest : public PixelFixture {
protected:
    void showShimmer(const std::string& props) {
        showInView(R"([{"_c": "Column", "_i": 4, "horizontal_alignment": "start", "controls": [
                        {"_c": "Shimmer", "_i": 5, "base_color": "#404040", "highlight_color": "#ffffff",
                         "period": 600, "content": {"_c": "Container", "_i": 6, "width": 200, "height": 60,
                                                    "bgcolor": "#ffffff", "border_radius": 8}, )" +
                       props + "}]}]",
                   R"("padding": 0, "bgcolor": "#000000")");
    }
    ShimmerControl& shimmer() const { return dynamic_cast<ShimmerControl&>(*element(5)); }
    // The brightness in the middle of the content.
    int middle() { return pixel(grab(), 5, 100, 30).red(); }

    // How often the highlight passes the middle while `until` does not
    // hold, and for `after` more.
    int countPasses(const std::function<bool()>& until, std::chrono::milliseconds after) {
        int passes = 0;
        bool lit = false;
        QElapsedTimer timer;
        timer.start();
        qint64 stopAt = -1;
        while (timer.elapsed() < 20000) {
            const int b = middle();
            if (!lit && b > 160) ++passes;
            if (b > 160) lit = true;
            if (b < 96) lit = false;
            if (stopAt < 0 && until()) stopAt = timer.elapsed() + after.count();
            if (stopAt >= 0 && timer.elapsed() >= stopAt) break;
            runFor(std::chrono::milliseconds(15));
        }
        return passes;
    }
};

TEST(ShimmerSweep, ThePositionFollowsTime) {
    struct Case {
        int64_t elapsed, loop;
        SweepState expected;
    } cases[] = {
        {0, 0, {0, 0.0, false}},       {150, 0, {0, 0.25, false}}, {1350, 0, {2, 0.25, false}},
        {1150, 2, {1, 0.9166, false}}, {1200, 2, {1, 1.0, true}},  {99999, 1, {0, 1.0, true}},
        {-5, 3, {0, 0.0, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.elapsed) + " loop " + std::to_string(c.loop));
        const SweepState s = sweepAt(c.elapsed, 600, c.loop);
        EXPECT_EQ(s.sweep, c.expected.sweep);
        EXPECT_NEAR(s.fraction, c.expected.fraction, 1e-3);
        EXPECT_EQ(s.finished, c.expected.finished);
    }
    // The highlight (the band's middle) runs from half a box before the box
    // to half a box past it, in each direction.
    const QSizeF box(200, 60);
    EXPECT_EQ(sweepBand(box, ShimmerDirection::Ltr, 0).center().x(), -100);
    EXPECT_EQ(sweepBand(box, ShimmerDirection::Ltr, 1).center().x(), 300);
    EXPECT_EQ(sweepBand(box, ShimmerDirection::Rtl, 0).center().x(), 300);
    EXPECT_EQ(sweepBand(box, ShimmerDirection::Ttb, 0.5).center(), QPointF(100, 30));
    EXPECT_EQ(sweepBand(box, ShimmerDirection::Btt, 1).center().y(), -30);
}

TEST_F(ShimmerTest, WithLoopTwoItSweepsTwiceAndStops) {
    showShimmer(R"("loop": 2)");
    const int passes =
        countPasses([this] { return shimmer().sweep().finished; }, std::chrono::milliseconds(1200));
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(shimmer().sweep().finished);
    const auto [first, second] = twoFrames();
    EXPECT_EQ(first, second);
    // Finished, the highlight has left: the content's shape in the base colour.
    EXPECT_TRUE(sameColor(pixel(first, 5, 100, 30), kBase));
    EXPECT_TRUE(sameColor(pixel(first, 5, 1, 1), QColor(0, 0, 0)));  // outside the rounded shape
    shot("shimmer_finished");
}

TEST_F(ShimmerTest, WithLoopZeroItKeepsSweeping) {
    showShimmer(R"("loop": 0)");
    const int passes =
        countPasses([this] { return shimmer().sweep().sweep >= 3; }, std::chrono::milliseconds(0));
    EXPECT_GE(passes, 3);
    EXPECT_FALSE(shimmer().sweep().finished);
    const auto [first, second] = twoFrames(std::chrono::milliseconds(200));
    EXPECT_NE(first, second);
}

TEST_F(ShimmerTest, DisabledItShowsTheStillGradientAndGoesOnWhenEnabled) {
    showShimmer(R"("disabled": true, "direction": "TTB")");
    const auto [first, second] = twoFrames(std::chrono::milliseconds(300));
    EXPECT_EQ(first, second);
    // The gradient stands at its start, its highlight before the content:
    // the content's shape shows the base colour.
    EXPECT_TRUE(sameColor(pixel(first, 5, 100, 30), kBase));
    EXPECT_EQ(shimmer().sweep().fraction, 0);

    change(5, R"({"disabled": false})");
    ASSERT_TRUE(runUntil([this] { return shimmer().sweep().fraction > 0.3; }));
    // Disabled mid-sweep, it stops where it is and goes on from there.
    change(5, R"({"disabled": true})");
    const double stoppedAt = shimmer().sweep().fraction;
    const QImage still = grab();
    shot("shimmer_disabled_mid_sweep");
    runFor(std::chrono::milliseconds(300));
    EXPECT_EQ(shimmer().sweep().fraction, stoppedAt);
    EXPECT_EQ(grab(), still);
    change(5, R"({"disabled": false})");
    ASSERT_TRUE(runUntil([&] { return shimmer().sweep().fraction != stoppedAt; }));
    EXPECT_EQ(shimmer().sweep().sweep, 0);
}

TEST_F(ShimmerTest, AGradientOfItsOwnSweepsInsteadOfTheColours) {
    showInView(R"([{"_c": "Shimmer", "_i": 5, "period": 100000,
                    "gradient": {"_type": "linear", "colors": ["#ff0000", "#0000ff"]},
                    "content": {"_c": "Container", "_i": 6, "width": 200, "height": 60, "bgcolor": "#ffffff"}}])",
               R"("padding": 0, "bgcolor": "#000000", "horizontal_alignment": "start")");
    // At the start the band's last third lies over the content: the bluest part.
    const QColor c = pixel(grab(), 5, 100, 30);
    EXPECT_GT(c.blue(), 150);
    EXPECT_LT(c.red(), 100);
}

TEST_F(ShimmerTest, MissingPiecesShowTheirErrors) {
    struct Case {
        const char* control;
        const char* error;
    } cases[] = {
        {R"({"_c": "Shimmer", "_i": 5, "base_color": "#404040",
             "content": {"_c": "Text", "_i": 6, "value": "x"}})",
         "Shimmer requires either gradient or base/highlight colors"},
        {R"({"_c": "Shimmer", "_i": 5, "base_color": "#404040", "highlight_color": "#ffffff"})",
         "Shimmer.content must be specified"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        LogCapture log;
        showInView(std::string("[") + c.control + "]");
        EXPECT_TRUE(log.has(std::string("ErrorControl build: ") + c.error));
    }
}

}  // namespace
}  // namespace zuna::test
