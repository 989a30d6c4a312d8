// The slider: its clamped value, dragging with steps and the value's
// bubble, the arrow keys, and the events of a drag.
#include "ui/boxes/box_fixture.h"
#include "utils/theme/theme.h"

namespace zuna::test {
namespace {

using std::chrono::milliseconds;

// Shows a single slider (id 5), 240 wide, inside 40 of padding on white, and maps a fraction of
// the value range to a point on its track.
class SliderTest : public BoxFixture {
protected:
    void showSlider(const std::string& props) {
        showInView(R"([{"_c": "Slider", "_i": 5, "width": 240, )" + props + "}]",
                   R"("padding": 40, "bgcolor": "#ffffff")");
    }
    // The point of the track at that fraction (the thumb's centre runs 20 in from each end).
    QPointF at(double fraction) const {
        const QRectF g = geometry(5);
        // The thumb's centre travels width minus 40; at width 240 that is 200, so fraction 0.5
        // lands at left + 20 + 100 = left + 120.
        return QPointF(g.left() + 20 + (g.width() - 40) * fraction, g.center().y());
    }
    QColor primary() const { return color(theme(5).scheme(ColorRole::Primary)); }
};

TEST_F(SliderTest, AValueBeyondMaxShowsAtTheEnd) {
    showSlider(R"("value": 5, "min": 0, "max": 1)");
    const QImage image = shot("slider_clamped");
    EXPECT_EQ(geometry(5).size(), QSizeF(240, 40));
    // A value of 5 against max 1 is expected to be clamped, so the thumb at fraction 1 shows the
    // primary colour.
    EXPECT_TRUE(sameColor(image.pixelColor(at(1).toPoint()), primary()));
    EXPECT_TRUE(sameColor(image.pixelColor(at(0.5).toPoint()), primary())) << "the active track up to the thumb";
}

TEST_F(SliderTest, ADragStopsOnStepsAndSendsItsEvents) {
    showSlider(R"("value": 0, "min": 0, "max": 100, "divisions": 4, "label": "{value} pcs",
                  "on_change": true, "on_change_start": true, "on_change_end": true)");
    mouse(*window, QEvent::MouseButtonPress, at(0));
    // With 4 divisions over 0 to 100 each step is 25; the final point 0.55 (value 55) lies nearest
    // 50.
    for (double f : {0.1, 0.3, 0.45, 0.55}) {
        mouse(*window, QEvent::MouseMove, at(f));
        runFor(milliseconds(20));
    }
    shot("slider_dragged");  // the bubble reads "50 pcs"
    mouse(*window, QEvent::MouseButtonRelease, at(0.55));
    settle();
    // change_start carries the value at the press (0) and change_end the value at release (50).
    EXPECT_EQ(sent->eventsOf(5, "change_start"), (std::vector<Value>{Value(0.0)}));
    EXPECT_EQ(sent->eventsOf(5, "change_end"), (std::vector<Value>{Value(50.0)}));
    const std::vector<Value> changes = sent->eventsOf(5, "change");
    ASSERT_FALSE(changes.empty());
    // Every intermediate change must sit on a step, a multiple of 25.
    for (const Value& v : changes) EXPECT_EQ(std::fmod(v.asNumber(), 25.0), 0.0) << v.toString();
    EXPECT_EQ(changes.back(), Value(50.0));
    EXPECT_EQ(session().controlIndex().get(5)->property("value"), Value(50.0));
}

TEST_F(SliderTest, ArrowKeysStepTheFocusedSlider) {
    showSlider(R"("value": 25, "min": 0, "max": 100, "divisions": 4, "on_change": true)");
    // Tab gives the slider focus so the arrows reach it; each arrow moves one step of 25, so 25
    // goes to 50, 75, then back to 50.
    key(Qt::Key_Tab);
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    key(Qt::Key_Left);
    EXPECT_EQ(sent->eventsOf(5, "change"), (std::vector<Value>{Value(50.0), Value(75.0), Value(50.0)}));
}

}  // namespace
}  // namespace zuna::test
