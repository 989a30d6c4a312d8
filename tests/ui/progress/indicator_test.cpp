// The progress bar, the progress ring and the iOS spinner: values drawn to
// their fraction, moving states that really move (and rest while hidden),
// and their build lines.
#include "controls/progress/indicator_item.h"
#include "pixels.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

class IndicatorTest : public PixelFixture {
protected:
    void showOne(const std::string& control) {
        showInView(
            R"([{"_c": "Column", "_i": 4, "spacing": 0, "horizontal_alignment": "start", "controls": [)" +
                control + "]}]",
            R"("padding": 0, "bgcolor": "#ffffff")");
    }
    IndicatorItem* indicator(int64_t id) const {
        QQuickItem* item = element(id)->item();
        if (auto* own = dynamic_cast<IndicatorItem*>(item)) return own;
        for (QQuickItem* child : item->childItems()) {
            if (auto* inner = dynamic_cast<IndicatorItem*>(child)) return inner;
        }
        return nullptr;
    }
};

const QColor kWhite(255, 255, 255), kRed(255, 0, 0), kBlue(0, 0, 255), kGreen(0, 128, 0);

TEST_F(IndicatorTest, ABarFillsItsValuesFractionOverTheTrack) {
    struct Case {
        const char* props;
        double value;
        bool gapAndDot;  // the newer look
    } cases[] = {
        {R"("year_2023": true)", 0.3, false},
        {R"("year_2023": false)", 0.3, true},
        {R"("year_2023": false)", 0.75, true},
        {R"("year_2023": true)", 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props + std::string(" value ") + std::to_string(c.value));
        showOne(
            std::string(
                R"({"_c": "ProgressBar", "_i": 5, "width": 400, "bar_height": 10, "color": "#ff0000",
                                "bgcolor": "#0000ff", "stop_indicator_color": "#008000", "track_gap": 6,
                                "stop_indicator_radius": 3, "value": )") +
            std::to_string(c.value) + ", " + c.props + "}");
        EXPECT_EQ(geometry(5).size(), QSizeF(400, 10));
        const QImage image = shot("progress_bar");
        const double edge = 400 * c.value;
        if (c.value > 0) {
            EXPECT_TRUE(sameColor(pixel(image, 5, edge - 4, 5), kRed));
        }
        EXPECT_TRUE(sameColor(pixel(image, 5, 5, 5), c.value > 0 ? kRed : kBlue));
        // Right after the active part: the gap (the page shows) or the track.
        EXPECT_TRUE(
            sameColor(pixel(image, 5, edge + 3, 5), c.gapAndDot && c.value > 0 ? kWhite : kBlue));
        EXPECT_TRUE(sameColor(pixel(image, 5, edge + 12, 5), kBlue));
        // The stop dot sits at the track's end, in the newer look only.
        EXPECT_TRUE(sameColor(pixel(image, 5, 395, 5), c.gapAndDot ? kGreen : kBlue));
    }
}

TEST_F(IndicatorTest, WithoutColoursTheThemesAreUsed) {
    showOne(R"({"_c": "ProgressBar", "_i": 5, "width": 300, "value": 0.5},
               {"_c": "ProgressBar", "_i": 6, "width": 300, "value": 0.5, "year_2023": false},
               {"_c": "ProgressRing", "_i": 7, "value": 0.3, "year_2023": false},
               {"_c": "ProgressRing", "_i": 8}, {"_c": "ProgressBar", "_i": 9, "width": 300, "year_2023": false},
               {"_c": "CupertinoActivityIndicator", "_i": 10})");
    const QImage image = shot("indicators_default");
    const QColor primary = role(5, ColorRole::Primary);
    // The older look (the theme's default): square ends on the highest
    // surface container, no gap.
    EXPECT_TRUE(sameColor(pixel(image, 5, 100, 2), primary));
    EXPECT_TRUE(sameColor(pixel(image, 5, 152, 2), role(5, ColorRole::SurfaceContainerHighest)));
    // The newer one: a gap, then the track in the secondary container's tone.
    EXPECT_TRUE(sameColor(pixel(image, 6, 100, 2), primary));
    EXPECT_TRUE(sameColor(pixel(image, 6, 152, 2), kWhite));
    EXPECT_TRUE(sameColor(pixel(image, 6, 200, 2), role(6, ColorRole::SecondaryContainer)));
    // The newer ring: 48 square with 4 of padding, its track visible.
    EXPECT_EQ(geometry(7).size(), QSizeF(48, 48));
    EXPECT_TRUE(sameColor(pixel(image, 7, 24, 4), primary, 40));  // at twelve o'clock
    EXPECT_TRUE(
        sameColor(pixel(image, 7, 4, 24), role(7, ColorRole::SecondaryContainer), 40));  // at nine
}

TEST_F(IndicatorTest, ABarRightToLeftFillsFromTheRight) {
    showOne(
        R"({"_c": "ProgressBar", "_i": 5, "width": 400, "bar_height": 8, "value": 0.25, "rtl": true,
                "color": "#ff0000", "bgcolor": "#0000ff", "year_2023": true})");
    const QImage image = grab();
    EXPECT_TRUE(sameColor(pixel(image, 5, 390, 4), kRed));
    EXPECT_TRUE(sameColor(pixel(image, 5, 10, 4), kBlue));
}

TEST_F(IndicatorTest, ARingDrawsItsValueClockwiseFromTwelve) {
    // A 100 wide ring, line 10 wide inside the box: the circle's line runs
    // 45 from the centre.
    showOne(
        R"({"_c": "ProgressRing", "_i": 5, "width": 100, "height": 100, "value": 0.25, "stroke_width": 10,
                "stroke_align": -1, "color": "#ff0000", "bgcolor": "#0000ff", "year_2023": true})");
    EXPECT_EQ(geometry(5).size(), QSizeF(100, 100));
    const QImage image = shot("progress_ring");
    auto onLine = [&](double degrees) {  // clockwise from twelve o'clock
        const double a = degrees * M_PI / 180;
        return pixel(image, 5, 50 + 45 * std::sin(a), 50 - 45 * std::cos(a));
    };
    EXPECT_TRUE(sameColor(onLine(45), kRed));    // inside the first quarter
    EXPECT_TRUE(sameColor(onLine(135), kBlue));  // the track
    EXPECT_TRUE(sameColor(onLine(270), kBlue));
    EXPECT_TRUE(sameColor(pixel(image, 5, 50, 50), kWhite));  // the middle stays empty
}

TEST_F(IndicatorTest, ARingTakesItsDefaultSize) {
    struct Case {
        const char* props;
        double side;
    } cases[] = {{R"("year_2023": true)", 36},
                 {R"("year_2023": false)", 48},
                 {R"("size_constraints": {"min_width": 20, "min_height": 20})", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        showOne(std::string(R"({"_c": "ProgressRing", "_i": 5, "value": 0.5, )") + c.props + "}");
        EXPECT_EQ(geometry(5).size(), QSizeF(c.side, c.side));
    }
}

TEST_F(IndicatorTest, IndeterminateIndicatorsMoveAndRestWhileHidden) {
    for (const char* control :
         {R"({"_c": "ProgressBar", "_i": 5, "width": 300})", R"({"_c": "ProgressRing", "_i": 5})",
          R"({"_c": "CupertinoActivityIndicator", "_i": 5, "radius": 20})"}) {
        SCOPED_TRACE(control);
        showOne(control);
        const auto [first, second] = twoFrames(std::chrono::milliseconds(400));
        EXPECT_NE(first, second);
        IndicatorItem* item = indicator(5);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(item->ticking());
        // Hidden by an ancestor: no frames; shown again: moving again.
        QQuickItem* column = element(4)->item();
        column->setVisible(false);
        EXPECT_FALSE(item->ticking());
        column->setVisible(true);
        EXPECT_TRUE(item->ticking());
        showOne("");  // a removed indicator leaves nothing running behind
    }
}

TEST_F(IndicatorTest, DeterminateIndicatorsStandStill) {
    for (const char* control :
         {R"({"_c": "ProgressBar", "_i": 5, "width": 300, "value": 0.4})",
          R"({"_c": "ProgressRing", "_i": 5, "value": 0.4})",
          R"({"_c": "CupertinoActivityIndicator", "_i": 5, "radius": 20, "animating": false})",
          // A progress stands still however "animating" is set.
          R"({"_c": "CupertinoActivityIndicator", "_i": 5, "radius": 20, "progress": 0.5,
                                    "animating": true})"}) {
        SCOPED_TRACE(control);
        showOne(control);
        const auto [first, second] = twoFrames();
        EXPECT_EQ(first, second);
        EXPECT_FALSE(indicator(5)->ticking());
    }
}

TEST_F(IndicatorTest, TheSpinnersProgressShowsThatFractionOfItsTicks) {
    showOne(
        R"({"_c": "CupertinoActivityIndicator", "_i": 5, "radius": 40, "progress": 0.5, "color": "#ff0000"})");
    EXPECT_EQ(geometry(5).size(), QSizeF(80, 80));
    const QImage image = shot("activity_indicator_half");
    // Ticks run from twelve o'clock clockwise, 45 degrees apart, from half
    // the radius to the radius: the first four show, the others do not.
    for (int tick = 0; tick < 8; ++tick) {
        SCOPED_TRACE(tick);
        const double a = tick * M_PI / 4;
        const QColor c = pixel(image, 5, 40 + 30 * std::sin(a), 40 - 30 * std::cos(a));
        EXPECT_TRUE(sameColor(c, tick < 4 ? kRed : kWhite));
    }
}

TEST_F(IndicatorTest, OutlandishValuesAreDrawnWithinReason) {
    for (const char* control : {
             R"({"_c": "ProgressBar", "_i": 5, "value": 7, "bar_height": 1e9, "track_gap": -5,
                 "stop_indicator_radius": 1e300, "border_radius": -4})",
             R"({"_c": "ProgressBar", "_i": 5, "value": -3, "width": 1e12})",
             R"({"_c": "ProgressRing", "_i": 5, "value": 2, "stroke_width": 1e9, "stroke_align": 50,
                 "padding": 1e6, "size_constraints": {"min_width": 1e12, "max_width": 3}})",
             R"({"_c": "ProgressRing", "_i": 5, "stroke_width": -4, "track_gap": 1e300})",
             R"({"_c": "CupertinoActivityIndicator", "_i": 5, "radius": 1e9, "progress": -1})",
             R"({"_c": "CupertinoActivityIndicator", "_i": 5, "radius": -10})"}) {
        SCOPED_TRACE(control);
        showOne(control);
        grab();
        const QRectF box = geometry(5);
        EXPECT_TRUE(std::isfinite(box.width()) && std::isfinite(box.height()));
    }
}

TEST_F(IndicatorTest, EachBuildWritesItsLine) {
    LogCapture log;
    showOne(
        R"({"_c": "ProgressBar", "_i": 5, "value": 0.5}, {"_c": "ProgressRing", "_i": 6, "value": 0.5},
               {"_c": "CupertinoActivityIndicator", "_i": 7, "progress": 0.5})");
    EXPECT_TRUE(log.hasLine("ProgressBar build: 5"));
    EXPECT_TRUE(log.hasLine("ProgressRing build: 6"));
    EXPECT_TRUE(log.hasLine("CupertinoActivityIndicatorControl build: 7"));
}

}  // namespace
}  // namespace zuna::test
