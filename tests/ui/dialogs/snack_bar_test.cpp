// SnackBar in a real window: along the foot, its action and its duration,
// one message at a time, the dismissal handshake and the missing content.

#include "support/log_capture.h"
#include "ui/boxes/box_fixture.h"

namespace zuna::test {
namespace {

class SnackBarTest : public BoxFixture {
protected:
    // The messages given among the page's dialogs, over a plain page.
    void showMessages(const std::string& bars) {
        change(1, R"({"_overlay": {"_c": "Overlay", "_i": 8, "controls": []},
                      "_dialogs": {"_c": "Dialogs", "_i": 9, "controls": [)" + bars + "]}}");
        showInView(R"([{"_c": "Text", "_i": 4, "value": "Till 1"}])", R"("padding": 20)");
    }
    static std::string bar(int id, const std::string& props) {
        return R"({"_c": "SnackBar", "_i": )" + std::to_string(id) +
               R"(, "on_visible": true, "on_action": true, "on_dismiss": true, )" + props + "}";
    }
    void wait(int ms) { runFor(std::chrono::milliseconds(ms)); }
};

TEST_F(SnackBarTest, ShowsAlongTheFootAndItsActionClosesIt) {
    LogCapture log;
    showMessages(bar(30, R"("open": true, "content": "Sale saved", "action": "Undo")"));
    wait(400);
    const QImage image = shot("snack_bar");
    const QColor bar = role(4, ColorRole::InverseSurface);
    // Fixed: the whole width, at the very foot, 48 high.
    for (int x : {2, 400, 797}) EXPECT_TRUE(sameColor(image.pixelColor(x, 597), bar)) << x;
    EXPECT_TRUE(sameColor(image.pixelColor(400, 553), bar));
    EXPECT_FALSE(sameColor(image.pixelColor(400, 549), bar));
    EXPECT_EQ(sent->traffic(30, "open"), std::vector<std::string>{"visible=null"});

    // With an action it stays until pressed.
    wait(4200);
    EXPECT_TRUE(sent->eventsOf(30, "dismiss").empty());
    click(QPointF(765, 576));
    wait(300);
    EXPECT_EQ(sent->traffic(30, "open"),
              (std::vector<std::string>{"visible=null", "action=null", "open=false", "dismiss=null"}));
    EXPECT_EQ(sent->traffic(30, "_dismissed"),
              (std::vector<std::string>{"visible=null", "action=null", "_dismissed=true", "dismiss=null"}));
    EXPECT_TRUE(log.has("Dismissing SnackBar(30) with reason: action"));
    EXPECT_FALSE(sameColor(shot("snack_bar_gone").pixelColor(400, 597), bar));

    // Dismissed, it shows nothing until the program resets that.
    change(30, R"({"open": true})");
    wait(400);
    EXPECT_EQ(sent->eventsOf(30, "visible").size(), 1u);
    change(30, R"({"_dismissed": false, "open": true})");
    wait(400);
    EXPECT_EQ(sent->eventsOf(30, "visible").size(), 2u);
}

TEST_F(SnackBarTest, GoesAfterItsDurationOrWhenAnotherTakesItsPlace) {
    LogCapture log;
    showMessages(bar(30, R"("open": true, "content": "Printed", "duration": 300)") + ", " +
                 bar(31, R"("open": false, "content": "Drawer open")"));
    wait(1100);
    EXPECT_EQ(sent->traffic(30, "open"), (std::vector<std::string>{"visible=null", "open=false", "dismiss=null"}));
    EXPECT_TRUE(log.has("Dismissing SnackBar(30) with reason: timeout"));

    // One at a time: a second message removes the first at once.
    change(30, R"({"_dismissed": false, "open": true, "duration": 10000})");
    wait(400);
    change(31, R"({"open": true})");
    wait(400);
    EXPECT_TRUE(log.has("Dismissing SnackBar(30) with reason: remove"));
    EXPECT_EQ(sent->eventsOf(30, "dismiss").size(), 2u);
    EXPECT_EQ(sent->eventsOf(31, "visible").size(), 1u);

    // Closed by the program: gone after the frame, with its dismissal.
    change(31, R"({"open": false})");
    wait(100);
    EXPECT_EQ(sent->eventsOf(31, "dismiss").size(), 1u);
    EXPECT_TRUE(log.has("Dismissing SnackBar(31) with reason: remove"));
}

TEST_F(SnackBarTest, WithoutContentItShowsNothingAndLogsTheError) {
    LogCapture log;
    showMessages(bar(30, R"("open": true)"));
    wait(300);
    EXPECT_TRUE(log.has("SnackBar: ErrorControl, not showing dialog: SnackBar.content must be provided and visible"));
    EXPECT_TRUE(log.has("SnackBar build: 30, open: true, _open: false"));
    EXPECT_TRUE(sent->eventsOf(30, "visible").empty());
}

}  // namespace
}  // namespace zuna::test
