// The range slider: either thumb dragged (the nearer one takes the press),
// thumbs that never cross, steps, the keys of the focused thumb, Tab from
// one thumb to the other, the values written back before each change, the
// disabled state and the Material look.
#include <cmath>

#include "ui/boxes/box_fixture.h"
#include "utils/theme/theme.h"

namespace zuna::test {
namespace {

using std::chrono::milliseconds;

class RangeSliderTest : public BoxFixture {
protected:
    void showRange(const std::string& props) {
        showInView(R"([{"_c": "RangeSlider", "_i": 5, "width": 240, )" + props + "}]",
                   R"("padding": 40, "bgcolor": "#ffffff")");
    }
    // The point of the track at that fraction (thumb centres run 20 in from each end).
    QPointF at(double fraction) const {
        const QRectF g = geometry(5);
        return QPointF(g.left() + 20 + (g.width() - 40) * fraction, g.center().y());
    }
    void drag(double from, double to) {
        mouse(*window, QEvent::MouseButtonPress, at(from));
        for (int i = 1; i <= 5; ++i) {
            mouse(*window, QEvent::MouseMove, at(from + (to - from) * i / 5));
            runFor(milliseconds(20));
        }
        mouse(*window, QEvent::MouseButtonRelease, at(to));
        settle();
    }
    Value stored(const char* name) const { return session().controlIndex().get(5)->property(name); }
    QColor pixel(const QImage& image, double fraction) const { return image.pixelColor(at(fraction).toPoint()); }
};

constexpr const char* kEvents = R"("on_change": true, "on_change_start": true, "on_change_end": true)";

TEST_F(RangeSliderTest, TheNearerThumbTakesThePressAndBothEndsAreStoredBeforeEachChange) {
    struct Case {
        const char* name;
        double from, to;               // where the drag starts and ends, as fractions
        double start, end;             // the range it leaves
    } cases[] = {
        {"the start thumb, pressed on the track nearer to it", 0.42, 0.05, 0.0, 75.0},
        {"the end thumb, pressed on the track nearer to it", 0.58, 1.0, 25.0, 100.0},
        {"the start thumb towards the end one", 0.25, 0.5, 50.0, 75.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sent->messages.clear();
        showRange(std::string(R"("start_value": 25, "end_value": 75, "min": 0, "max": 100, "divisions": 4, )") +
                  kEvents);
        drag(c.from, c.to);
        EXPECT_EQ(stored("start_value"), Value(c.start));
        EXPECT_EQ(stored("end_value"), Value(c.end));
        EXPECT_EQ(sent->eventsOf(5, "change_start").size(), 1u);
        EXPECT_EQ(sent->eventsOf(5, "change_end").size(), 1u);
        // A drag opens and closes with its own events; every change in
        // between comes after both ends were written back.
        for (const char* end : {"start_value", "end_value"}) {
            const std::vector<std::string> traffic = sent->traffic(5, end);
            ASSERT_GE(traffic.size(), 4u);
            EXPECT_EQ(traffic.front(), "change_start=null");
            EXPECT_EQ(traffic.back(), "change_end=null");
            for (size_t i = 1; i + 1 < traffic.size(); ++i) {
                if (traffic[i] == "change=null") {
                    EXPECT_EQ(traffic[i - 1].rfind(std::string(end) + "=", 0), 0u) << traffic[i - 1];
                }
            }
        }
        for (const Value& v : sent->eventsOf(5, "change")) EXPECT_TRUE(v.isNil());
        for (const char* end : {"start_value", "end_value"}) {
            const double v = stored(end).asNumber();
            EXPECT_EQ(std::fmod(v, 25.0), 0.0) << end << " " << v;
        }
        // Put back for the next case: a fresh control.
        showInView("[]");
    }
}

TEST_F(RangeSliderTest, TheThumbsNeverCross) {
    showRange(R"("start_value": 0.2, "end_value": 0.6, "on_change": true)");
    drag(0.2, 0.9);
    const double start = stored("start_value").asNumber(), end = stored("end_value").asNumber();
    EXPECT_LE(start, end);
    EXPECT_NEAR(end, 0.6, 1e-9) << "the end thumb stays where it was";
    EXPECT_NEAR(start, 0.6, 0.02) << "the start thumb stops at the end thumb";
}

TEST_F(RangeSliderTest, TabGoesFromThumbToThumbAndTheArrowsMoveTheFocusedOne) {
    showRange(R"("start_value": 25, "end_value": 75, "min": 0, "max": 100, "divisions": 4,
                 "on_change": true, "on_focus": true, "on_blur": true)");
    key(Qt::Key_Tab);
    key(Qt::Key_Right);
    EXPECT_EQ(stored("start_value"), Value(50.0));
    key(Qt::Key_Tab);
    key(Qt::Key_Right);
    key(Qt::Key_Left);
    key(Qt::Key_Left);
    EXPECT_EQ(stored("start_value"), Value(50.0));
    EXPECT_EQ(stored("end_value"), Value(50.0)) << "the end thumb stops at the start thumb";
    EXPECT_EQ(sent->eventsOf(5, "change").size(), 4u);
    // Moving between its own thumbs keeps the control focused.
    EXPECT_EQ(sent->eventsOf(5, "focus").size(), 1u);
    EXPECT_TRUE(sent->eventsOf(5, "blur").empty());
}

TEST_F(RangeSliderTest, ValuesFromTheProgramAreHeldInsideTheRange) {
    struct Case {
        const char* props;
        double start, end;  // where the thumbs show, as fractions
    } cases[] = {
        {R"("start_value": -5, "end_value": 50, "min": 0, "max": 10)", 0, 1},
        {R"("start_value": 0.8, "end_value": 0.3)", 0.8, 0.8},
        {R"("start_value": 0.25, "end_value": 0.75, "min": 1, "max": 1)", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        showRange(c.props);
        const QImage image = grab();
        const QColor primary = role(5, ColorRole::Primary);
        EXPECT_TRUE(sameColor(pixel(image, c.start), primary));
        EXPECT_TRUE(sameColor(pixel(image, c.end), primary));
    }
}

TEST_F(RangeSliderTest, ActiveBetweenTheThumbsInTheThemesColoursAndGreyedOutWhenDisabled) {
    showRange(R"("start_value": 0.25, "end_value": 0.75, "on_change": true, "on_change_start": true)");
    QImage image = shot("range_slider");
    EXPECT_EQ(geometry(5).size(), QSizeF(240, 40));
    const QColor primary = role(5, ColorRole::Primary);
    EXPECT_TRUE(sameColor(pixel(image, 0.5), primary)) << "between the thumbs";
    EXPECT_TRUE(sameColor(pixel(image, 0.1), role(5, ColorRole::SurfaceContainerHighest))) << "before the start";
    EXPECT_TRUE(sameColor(pixel(image, 0.9), role(5, ColorRole::SurfaceContainerHighest))) << "after the end";

    change(5, R"({"disabled": true})");
    drag(0.25, 0.5);
    EXPECT_TRUE(sent->eventsOf(5, "change").empty());
    EXPECT_TRUE(sent->eventsOf(5, "change_start").empty());
    image = shot("range_slider_disabled");
    const QColor onSurface = role(5, ColorRole::OnSurface);
    QColor track = onSurface, active = onSurface;
    track.setAlphaF(0.12);
    active.setAlphaF(0.38);
    // The faded active part lies over the faded track.
    EXPECT_TRUE(sameColor(pixel(image, 0.5), over(over(QColor(255, 255, 255), track), active)));
}

}  // namespace
}  // namespace zuna::test
