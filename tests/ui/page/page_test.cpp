// The page element: window size reports, methods.

#include <QCoroTask>

#include "ui/method_call.h"
#include "ui/ui_fixture.h"

namespace zuna::test {
namespace {

using PageTest = UiFixture;

// The fixture window is 800 by 600; the page's width is already set from registration while no
// "resize" event has been sent.
TEST_F(PageTest, FirstSizeGoesWithRegistrationAndAResizeIsReportedOnceItSettles) {
    EXPECT_EQ(page()->get<double>("width", 0), 800);
    EXPECT_TRUE(sent->events("resize").empty());
    // A drag: several sizes within 100 ms give one report of the last one.
    for (int width : {820, 840, 860}) {
        window->resize(width, 600);
        runFor(std::chrono::milliseconds(20));
    }
    // Sixty milliseconds after the first resize nothing has gone out, so reports wait for the
    // sizes to stop changing.
    EXPECT_TRUE(sent->events("resize").empty());
    EXPECT_TRUE(runUntil([&] { return !sent->events("resize").empty(); }));
    // Running 150 ms more before comparing the whole list shows one report only, carrying the last
    // width, 860, not 820 or 840.
    runFor(std::chrono::milliseconds(150));
    EXPECT_EQ(sent->events("resize"), std::vector<Value>{lit(R"({"width": 860.0, "height": 600.0})")});
}

TEST_F(PageTest, ScreenshotIsAPngOfThePageOnlyWhenEnabled) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Container", "_i": 4, "width": 100, "height": 100, "bgcolor": "#0000ff"}]}])");
    // Before enable_screenshots is set, the method answers nil instead of image bytes.
    EXPECT_TRUE(call(page(), "take_screenshot", Value()).isNil());
    page()->update(Map{{"enable_screenshots", true}}, true);
    const Value png = call(page(), "take_screenshot", lit(R"({"delay": 0})"));
    ASSERT_TRUE(png.isBytes()) << png.toString();
    QImage image;
    ASSERT_TRUE(image.loadFromData(QByteArray(reinterpret_cast<const char*>(png.byteData().data()),
                                              qsizetype(png.byteData().size())), "PNG"));
    EXPECT_EQ(image.size(), QSize(800, 600));
    // With padding 0, the 100 by 100 blue container sits at the top left, so pixel (50, 50) is
    // blue while the image spans the whole window.
    EXPECT_EQ(image.pixelColor(50, 50), QColor(0, 0, 255));
}

TEST_F(PageTest, MethodsAnswerOrFailByName) {
    EXPECT_TRUE(call(page(), "set_allowed_device_orientations", Value()).isNil());
    // An unknown name answers with an error string as the result value.
    EXPECT_EQ(call(page(), "fly", Value()), Value("error: Unknown Page method: fly"));
    const Value info = call(page(), "get_device_info", Value());
    ASSERT_TRUE(info.isMap());
    EXPECT_TRUE(info.map().find("locales")->isList());
    EXPECT_EQ(info.map().size(), 25u);  // every key, nil where this system has none
    EXPECT_TRUE(call(page(), "push_route", lit(R"({"route": "/orders?x=1"})")).isNil());
    EXPECT_EQ(sent->events("route_change"), std::vector<Value>{lit(R"({"route": "/orders?x=1"})")});
}

}  // namespace
}  // namespace zuna::test
