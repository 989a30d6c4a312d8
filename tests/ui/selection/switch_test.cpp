// The switch: on and off by pointer and keyboard, its label, its looks.
#include "ui/boxes/box_fixture.h"
#include "utils/theme/theme.h"

namespace zuna::test {
namespace {

using std::chrono::milliseconds;

class SwitchTest : public BoxFixture {
protected:
    void showControls(const std::string& controls) {
        showInView(R"([{"_c": "Column", "_i": 4, "controls": [)" + controls + "]}]",
                   R"("padding": 20, "bgcolor": "#ffffff")");
    }
    // The track at the end the thumb is not at; and the thumb at its end.
    QColor track(const QImage& image, int64_t id, bool on) const {
        return image.pixelColor(in(id, on ? 4 + 10 : 4 + 52 - 10, 24).toPoint());
    }
    QColor thumbAt(const QImage& image, int64_t id, bool on) const {
        return image.pixelColor(in(id, on ? 4 + 52 - 16 : 4 + 16, 24).toPoint());
    }
};

TEST_F(SwitchTest, OffAndOnLookTheirPartsAndThumbSides) {
    showControls(R"({"_c": "Switch", "_i": 5, "value": false}, {"_c": "Switch", "_i": 6, "value": true})");
    runFor(milliseconds(200));
    const QImage image = shot("switches");
    EXPECT_EQ(geometry(5).size(), QSizeF(60, 48));
    EXPECT_TRUE(sameColor(track(image, 5, false), role(5, ColorRole::SurfaceContainerHighest)));
    EXPECT_TRUE(sameColor(thumbAt(image, 5, false), role(5, ColorRole::Outline)));
    EXPECT_TRUE(sameColor(track(image, 6, true), role(6, ColorRole::Primary)));
    EXPECT_TRUE(sameColor(thumbAt(image, 6, true), role(6, ColorRole::OnPrimary)));
}

TEST_F(SwitchTest, AThumbIconMakesTheThumbLargeAndIsDrawnOnIt) {
    // A cross while off, a check mark while on (Icons.CLOSE, Icons.CHECK).
    showControls(R"({"_c": "Switch", "_i": 5, "thumb_icon": {"selected": 66861, "default": 66945}},)"
                 R"({"_c": "Switch", "_i": 6})");
    runFor(milliseconds(200));
    const QImage image = shot("switch_thumb_icon");
    const QPoint rim = in(5, 4 + 16, 24 - 10).toPoint();  // inside a thumb of 24, outside one of 16
    EXPECT_TRUE(sameColor(image.pixelColor(rim), role(5, ColorRole::Outline)));
    EXPECT_FALSE(sameColor(image.pixelColor(in(6, 4 + 16, 24 - 10).toPoint()), role(6, ColorRole::Outline)));
    // The cross's middle, in the off thumb's contrasting colour.
    EXPECT_TRUE(sameColor(image.pixelColor(in(5, 4 + 16, 24).toPoint()), role(5, ColorRole::SurfaceContainerHighest)));
}

TEST_F(SwitchTest, PressesAndTheLabelSwitchItAndTheThumbSlidesOver) {
    showControls(R"({"_c": "Switch", "_i": 5, "label": "Print receipts", "on_change": true})");
    click(in(5, 30, 24));
    click(in(5, 100, 24));
    key(Qt::Key_Space, Qt::NoModifier, " ");  // the click left the focus on it
    EXPECT_EQ(sent->eventsOf(5, "change"), (std::vector<Value>{Value(true), Value(false), Value(true)}));
    runFor(milliseconds(300));
    EXPECT_TRUE(sameColor(thumbAt(shot("switch_on"), 5, true), role(5, ColorRole::OnPrimary)));
}

}  // namespace
}  // namespace zuna::test
