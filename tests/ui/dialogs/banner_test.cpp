// Banner in a real window: across the top with its actions, closed by the
// program, with its dismissal told once.

#include "support/log_capture.h"
#include "ui/boxes/box_fixture.h"

namespace zuna::test {
namespace {

using BannerTest = BoxFixture;

TEST_F(BannerTest, ShowsAcrossTheTopUntilTheProgramClosesIt) {
    LogCapture log;
    change(1, R"({"_overlay": {"_c": "Overlay", "_i": 8, "controls": []},
                  "_dialogs": {"_c": "Dialogs", "_i": 9, "controls": [
        {"_c": "Banner", "_i": 40, "open": true, "on_visible": true, "on_dismiss": true,
         "content": "Offline: sales are kept on this till.",
         "actions": [{"_c": "TextButton", "_i": 42, "content": "Retry", "on_click": true}]}]}})");
    showInView(R"([{"_c": "Text", "_i": 4, "value": "Till 1"}])", R"("padding": 20)");
    runFor(std::chrono::milliseconds(350));

    const QImage image = shot("banner");
    const QColor surface = role(4, ColorRole::SurfaceContainerLow);
    for (int x : {2, 400, 797}) EXPECT_TRUE(sameColor(image.pixelColor(x, 2), surface)) << x;
    // The action at the end, beside the message; the page under it takes no press.
    const QRectF retry = geometry(42);
    EXPECT_NEAR(retry.right(), 792, 1);
    EXPECT_LT(retry.top(), 40);
    EXPECT_EQ(sent->traffic(40, "open"), std::vector<std::string>{"visible=null"});
    click(retry.center());
    EXPECT_EQ(sent->eventsOf(42, "click").size(), 1u);

    change(40, R"({"open": false})");
    runFor(std::chrono::milliseconds(300));
    EXPECT_EQ(sent->traffic(40, "open"), (std::vector<std::string>{"visible=null", "open=false", "dismiss=null"}));
    EXPECT_TRUE(log.has("Banner build: 40, _dismissed=false"));
    EXPECT_TRUE(log.has("Closing Banner(40) with reason: hide"));
    EXPECT_TRUE(log.has("Dismissing Banner(40) with reason: hide"));
    EXPECT_FALSE(sameColor(shot("banner_gone").pixelColor(400, 2), surface));
}

}  // namespace
}  // namespace zuna::test
