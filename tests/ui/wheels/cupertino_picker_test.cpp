// The iOS-style wheel of controls: wheel notches, drags and keys turn it a
// row at a time and it settles on a row, the row is written back before
// "change", a looping wheel wraps around, and only the rows in view exist.
#include "ui/wheels/wheel_fixture.h"

namespace zuna::test {
namespace {

using Strings = std::vector<std::string>;
constexpr double kExtent = 32;

class CupertinoPickerTest : public WheelFixture {
protected:
    // A picker of `rows` texts, ids 100 on, "Item 0" on.
    void showPicker(const std::string& props, int rows = 10) {
        std::string items;
        for (int i = 0; i < rows; ++i)
            items += std::string(i ? "," : "") + R"({"_c": "Text", "_i": )" +
                     std::to_string(100 + i) + R"(, "value": "Item )" + std::to_string(i) + R"("})";
        showInView(
            R"([{"_c": "CupertinoPicker", "_i": 5, "width": 300, "height": 216, "on_change": true, "controls": [)" +
                items + "]" + props + "}]",
            R"("padding": 20, "bgcolor": "#ffffff")");
    }
    QPointF middle() const { return geometry(5).center(); }
    // How far the row's text sits below the picker's middle.
    double offset(int row) const { return geometry(100 + row).center().y() - middle().y(); }
};

TEST_F(CupertinoPickerTest, WheelNotchesAndADragTurnRowsAndSettleOnOne) {
    showPicker("");
    EXPECT_NEAR(offset(0), 0, 1);
    // Rows below the middle come nearer as they turn away, and smaller.
    EXPECT_GT(offset(1), kExtent * 0.8);
    EXPECT_LT(offset(2) - offset(1), offset(1) - offset(0));
    EXPECT_LT(geometry(102).height(), geometry(100).height());

    turn(middle(), 2);  // two notches while the first turn still runs: one rest
    EXPECT_NEAR(offset(2), 0, 1);
    EXPECT_EQ(sent->traffic(5, "selected_index"), (Strings{"selected_index=2", "change=2"}));

    // A drag up by a little more than two rows: the wheel follows and settles on the nearest row.
    sent->messages.clear();
    dragAndHold(middle(), middle() - QPointF(0, 2.3 * kExtent));
    rest();
    EXPECT_NEAR(offset(4), 0, 1);
    EXPECT_EQ(sent->traffic(5, "selected_index"), (Strings{"selected_index=4", "change=4"}));

    // At the last row the wheel goes no further and reports nothing new.
    sent->messages.clear();
    turn(middle(), 12);
    EXPECT_NEAR(offset(9), 0, 1);
    turn(middle(), 1);
    EXPECT_EQ(sent->traffic(5, "selected_index"), (Strings{"selected_index=9", "change=9"}));
    shot("cupertino_picker_last");
}

TEST_F(CupertinoPickerTest, ALoopingWheelWrapsAroundBothWays) {
    showPicker(R"(, "looping": true)", 5);
    // The last row already waits above the first.
    EXPECT_NEAR(offset(4), -offset(1), 1);
    turn(middle(), -1);
    EXPECT_NEAR(offset(4), 0, 1);
    turn(middle(), 2);
    EXPECT_NEAR(offset(1), 0, 1);
    EXPECT_EQ(sent->traffic(5, "selected_index"),
              (Strings{"selected_index=4", "change=4", "selected_index=1", "change=1"}));
}

TEST_F(CupertinoPickerTest, KeysTurnTheFocusedWheelAndTheProgramMovesItSilently) {
    showPicker(R"(, "selected_index": 3)");
    EXPECT_NEAR(offset(3), 0, 1);
    click(middle());  // focuses without turning
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    rest();
    EXPECT_EQ(sent->traffic(5, "selected_index"), (Strings{"selected_index=4", "change=4"}));
    key(Qt::Key_End);
    rest();
    EXPECT_NEAR(offset(9), 0, 1);
    key(Qt::Key_End);  // already there: nothing turns, and the program still moves it below

    sent->messages.clear();
    change(5, R"({"selected_index": 1})");
    EXPECT_NEAR(offset(1), 0, 1);
    EXPECT_TRUE(sent->traffic(5, "selected_index").empty());

    change(5, R"({"disabled": true})");
    turn(middle(), 1);
    key(Qt::Key_Down);
    rest();
    EXPECT_NEAR(offset(1), 0, 1);
    EXPECT_TRUE(sent->traffic(5, "selected_index").empty());
}

TEST_F(CupertinoPickerTest, AClickTurnsTheClickedRowToTheMiddle) {
    showPicker(R"(, "selected_index": 3)");
    click(geometry(105).center());
    rest();
    EXPECT_NEAR(offset(5), 0, 1);
    click(geometry(102).center() + QPointF(0, 3));
    rest();
    click(middle());  // the row in the middle: nothing to turn
    rest();
    EXPECT_NEAR(offset(2), 0, 1);
    EXPECT_EQ(sent->traffic(5, "selected_index"),
              (Strings{"selected_index=5", "change=5", "selected_index=2", "change=2"}));
}

TEST_F(CupertinoPickerTest, OnlyTheRowsInViewAreBuilt) {
    showPicker(R"(, "selected_index": 500)", 1000);
    EXPECT_NEAR(offset(500), 0, 1);
    EXPECT_NE(host(100 + 495), nullptr);
    EXPECT_EQ(host(100 + 480), nullptr);
    EXPECT_EQ(host(100 + 0), nullptr);
    turn(middle(), -3);
    EXPECT_NEAR(offset(497), 0, 1);
    EXPECT_EQ(host(100 + 510), nullptr);
}

TEST_F(CupertinoPickerTest, BadShapesAndIndexesFallBackWithALogLine) {
    LogCapture log;
    // Each is replaced by its default: the rows stand 32 apart as usual.
    showPicker(
        R"(, "item_extent": -5, "diameter_ratio": 1e308, "squeeze": -1, "magnification": 0, "selected_index": 42)");
    EXPECT_TRUE(log.has("CupertinoPicker(5): item_extent must be above 0"));
    EXPECT_TRUE(log.has("squeeze must be above 0"));
    EXPECT_TRUE(log.has("is too large"));  // the diameter: a wheel that still turns
    EXPECT_TRUE(log.has("selected_index 42 is outside 0..9"));
    EXPECT_NEAR(offset(9), 0, 1);
    EXPECT_NEAR(offset(8), -kExtent, 2);
    change(5, R"({"controls": []})");  // no rows: nothing to turn
    turn(middle(), 1);
    EXPECT_TRUE(sent->traffic(5, "selected_index").empty());
}

TEST_F(CupertinoPickerTest, TheBandAndTheLookFollowTheProperties) {
    showPicker(
        R"(, "selected_index": 2, "bgcolor": "#ffe0e0", "default_selection_overlay_bgcolor": "#4000ff00",)"
        R"( "use_magnifier": true, "magnification": 1.3, "off_axis_fraction": 0.4)");
    const QImage image = shot("cupertino_picker_look");
    const QRectF g = geometry(5);
    // The band: green over the background in the middle, the background above it.
    EXPECT_TRUE(sameColor(image.pixelColor(QPoint(int(g.left() + 12), int(g.center().y()))),
                          over(QColor("#ffe0e0"), QColor(0, 255, 0, 0x40)), 4));
    EXPECT_TRUE(sameColor(image.pixelColor(QPoint(int(g.left() + 12), int(g.top() + 10))),
                          QColor("#ffe0e0")));
    // Magnified in the band; the neighbours lean the way the eye looks from.
    EXPECT_GT(geometry(102).height(), geometry(103).height() * 1.2);
    EXPECT_GT(geometry(104).center().x(), geometry(102).center().x() + 2);

    // A band of the program's own replaces the grey one.
    change(5, R"({"selection_overlay": {"_c": "Container", "_i": 9, "bgcolor": "#0000ff"}})");
    EXPECT_NEAR(geometry(9).height(), kExtent, 1);
    EXPECT_NEAR(geometry(9).center().y(), g.center().y(), 1);
    const QImage blue = shot("cupertino_picker_overlay");
    EXPECT_TRUE(sameColor(blue.pixelColor(QPoint(int(g.left() + 12), int(g.center().y()))),
                          QColor("#0000ff")));
}

}  // namespace
}  // namespace zuna::test
