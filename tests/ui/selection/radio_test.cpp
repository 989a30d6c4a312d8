// Radios in their group: picking one, the program changing the group's
// value, toggling off, a disabled group and a radio with no group.
#include "support/log_capture.h"
#include "ui/boxes/box_fixture.h"
#include "utils/theme/theme.h"

namespace zuna::test {
namespace {

const QColor white(255, 255, 255);

class RadioTest : public BoxFixture {
protected:
    // A group (id 5) with radios "cash" (6) and "card" (7).
    void showGroup(const std::string& groupProps, const std::string& radioProps = "") {
        showInView(R"([{"_c": "RadioGroup", "_i": 5, )" + groupProps + R"(, "content": {"_c": "Column", "_i": 4,
            "controls": [{"_c": "Radio", "_i": 6, "value": "cash", "label": "Cash")" + radioProps + R"(},
                         {"_c": "Radio", "_i": 7, "value": "card", "label": "Card")" + radioProps + "}]}}]",
                   R"("padding": 20, "bgcolor": "#ffffff")");
    }
    QPointF dot(int64_t id) const { return geometry(id).topLeft() + QPointF(20, 20); }
    bool shownSelected(const QImage& image, int64_t id) const {
        return sameColor(image.pixelColor(dot(id).toPoint()), color(theme(id).scheme(ColorRole::Primary)));
    }
};

TEST_F(RadioTest, PickingARadioSetsTheGroupsValueAndMovesTheDot) {
    showGroup(R"("value": "cash", "on_change": true)");
    QImage image = grab();
    EXPECT_TRUE(shownSelected(image, 6));
    EXPECT_TRUE(sameColor(image.pixelColor(dot(7).toPoint()), white));
    click(dot(7) + QPointF(40, 0));  // on its label
    EXPECT_EQ(sent->eventsOf(5, "change"), (std::vector<Value>{Value("card")}));
    EXPECT_EQ(session().controlIndex().get(5)->property("value"), Value("card"));
    image = shot("radio_picked");
    EXPECT_FALSE(shownSelected(image, 6));
    EXPECT_TRUE(shownSelected(image, 7));
    // Picking the selected radio again changes nothing.
    click(dot(7));
    EXPECT_EQ(sent->eventsOf(5, "change").size(), 1u);
}

TEST_F(RadioTest, ArrowsMoveTheChoiceAndTheFocusRoundTheGroup) {
    showGroup(R"("value": "cash", "on_change": true)");
    key(Qt::Key_Tab);
    key(Qt::Key_Down);
    key(Qt::Key_Down);  // round to the first
    key(Qt::Key_Up);    // and back to the last
    EXPECT_EQ(sent->eventsOf(5, "change"), (std::vector<Value>{Value("card"), Value("cash"), Value("card")}));
    // The focus went along: Space on the focused radio changes nothing more.
    key(Qt::Key_Space);
    EXPECT_EQ(sent->eventsOf(5, "change").size(), 3u);
    EXPECT_TRUE(shownSelected(grab(), 7));
}

TEST_F(RadioTest, TheProgramMovesTheSelectionAndAToggleableRadioClearsIt) {
    showGroup(R"("value": "cash", "on_change": true)", R"(, "toggleable": true)");
    change(5, R"({"value": "card"})");
    EXPECT_TRUE(shownSelected(grab(), 7));
    click(dot(7));
    EXPECT_EQ(sent->eventsOf(5, "change"), (std::vector<Value>{Value()}));
    EXPECT_FALSE(shownSelected(grab(), 7));
}

TEST_F(RadioTest, ADisabledGroupIgnoresItsRadiosAndARadioNeedsAGroup) {
    showGroup(R"("value": "cash", "disabled": true, "on_change": true)");
    click(dot(7));
    EXPECT_TRUE(sent->eventsOf(5, "change").empty());
    LogCapture log;
    showInView(R"([{"_c": "Radio", "_i": 9, "value": "x"}])");
    EXPECT_TRUE(log.hasLine("ErrorControl build: Radio must be enclosed within RadioGroup"));
}

}  // namespace
}  // namespace zuna::test
