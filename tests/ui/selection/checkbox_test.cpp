// The check box: its value round trip, tristate, label, keyboard, disabled
// state and Material look.
#include "ui/boxes/box_fixture.h"
#include "utils/theme/theme.h"

namespace zuna::test {
namespace {

const QColor white(255, 255, 255);

class CheckboxTest : public BoxFixture {
protected:
    void showControls(const std::string& controls) {
        showInView(R"([{"_c": "Column", "_i": 4, "controls": [)" + controls + "]}]",
                   R"("padding": 20, "bgcolor": "#ffffff")");
    }
    // The box's middle lies 20 in from the row's start, half way down.
    QPointF box(int64_t id) const { return in(id, 20, geometry(id).height() / 2); }
};

TEST_F(CheckboxTest, TristateGoesFalseTrueNeitherFalseWritingBackBeforeEachChange) {
    showControls(R"({"_c": "Checkbox", "_i": 5, "value": false, "tristate": true, "on_change": true})");
    for (int i = 0; i < 3; ++i) click(box(5));
    EXPECT_EQ(sent->traffic(5), (std::vector<std::string>{"value=true", "change=true", "value=null", "change=null",
                                                    "value=false", "change=false"}));
}

TEST_F(CheckboxTest, TheLabelTogglesAndStandsWhereItIsTold) {
    showControls(R"({"_c": "Checkbox", "_i": 5, "label": "Gift wrap", "on_change": true},
                    {"_c": "Checkbox", "_i": 6, "label": "Receipt", "label_position": "left"})");
    click(in(5, 80, geometry(5).height() / 2));
    EXPECT_EQ(sent->eventsOf(5, "change"), (std::vector<Value>{Value(true)}));
    EXPECT_EQ(geometry(5).height(), 40);
    // Label first: the box stands at the row's end.
    const QImage image = shot("checkbox_labels");
    EXPECT_TRUE(sameColor(image.pixelColor(in(6, 20, 20).toPoint()), white));
    EXPECT_TRUE(sameColor(image.pixelColor(in(6, geometry(6).width() - 29, 20).toPoint()),
                          role(6, ColorRole::OnSurfaceVariant), 60));
}

TEST_F(CheckboxTest, TicksClearsAndErrorsInTheirColours) {
    showControls(R"({"_c": "Checkbox", "_i": 5, "value": false},
                    {"_c": "Checkbox", "_i": 6, "value": true},
                    {"_c": "Checkbox", "_i": 7, "value": true, "error": true},
                    {"_c": "Checkbox", "_i": 8, "value": true, "active_color": "#00ff00"})");
    const QImage image = shot("checkbox_looks");
    // A clear box shows its outline and the page through it.
    EXPECT_TRUE(sameColor(image.pixelColor(in(5, 12, 20).toPoint()), role(5, ColorRole::OnSurfaceVariant), 60));
    EXPECT_TRUE(sameColor(image.pixelColor(box(5).toPoint()), white));
    // A ticked box is filled; its corner, clear of the tick, shows the fill.
    EXPECT_TRUE(sameColor(image.pixelColor(in(6, 13, 13).toPoint()), role(6, ColorRole::Primary)));
    EXPECT_TRUE(sameColor(image.pixelColor(in(7, 13, 13).toPoint()), role(7, ColorRole::Error)));
    EXPECT_TRUE(sameColor(image.pixelColor(in(8, 13, 13).toPoint()), QColor(0, 255, 0)));
}

TEST_F(CheckboxTest, SpaceTogglesTheFocusedBoxAndDisabledOnesIgnoreEverything) {
    showControls(R"({"_c": "Checkbox", "_i": 5, "value": true, "disabled": true, "on_change": true},
                    {"_c": "Checkbox", "_i": 6, "value": false, "on_change": true, "on_focus": true})");
    click(box(5));
    key(Qt::Key_Tab);
    EXPECT_EQ(sent->eventsOf(6, "focus").size(), 1u);
    key(Qt::Key_Space, Qt::NoModifier, " ");
    EXPECT_TRUE(sent->eventsOf(5, "change").empty());
    EXPECT_EQ(sent->eventsOf(6, "change"), (std::vector<Value>{Value(true)}));
    // A disabled ticked box: on-surface at 38 % over white.
    const QColor onSurface = role(5, ColorRole::OnSurface);
    const double a = 0.38;
    const QColor expected(int(255 * (1 - a) + onSurface.red() * a + 0.5), int(255 * (1 - a) + onSurface.green() * a + 0.5),
                          int(255 * (1 - a) + onSurface.blue() * a + 0.5));
    EXPECT_TRUE(sameColor(grab().pixelColor(in(5, 13, 13).toPoint()), expected));
}

}  // namespace
}  // namespace zuna::test
