// Screenshot: the program takes PNG pictures of a part of the page.
#include <QImage>

#include "ui/method_call.h"
#include "ui/ui_fixture.h"

namespace zuna::test {
namespace {

// Shows a Screenshot (id 4) wrapping a 100 by 50 stack, so captures can be checked pixel by pixel
// against known colours.
class ScreenshotTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A red box with a blue square at its top left; green around it.
        show(R"([{"_c": "View", "_i": 3, "bgcolor": "#00ff00", "controls": [
            {"_c": "Screenshot", "_i": 4, "content": {"_c": "Stack", "_i": 5, "width": 100, "height": 50, "controls": [
                {"_c": "Container", "_i": 6, "width": 100, "height": 50, "bgcolor": "#ff0000"},
                {"_c": "Container", "_i": 7, "width": 20, "height": 20, "bgcolor": "#0000ff"}]}}]}])");
    }
    // Calls the control's capture method and decodes the returned bytes as PNG; any non-bytes
    // result gives a null image, which the assertions then report.
    QImage capture(Value args) {
        const Value png = call(session().controlIndex().get(4), "capture", std::move(args));
        if (!png.isBytes()) return {};
        const auto bytes = png.byteData();
        return QImage::fromData(
            QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())),
            "PNG");
    }
};

TEST_F(ScreenshotTest, CapturesTheContentAsPngAtThePixelRatio) {
    struct Case {
        double ratio;
        QSize size;
        QPoint blue, red;
    };
    // At ratio 2 both the image size and the sample points double: blue (10,10) becomes (20,20)
    // and red (60,30) becomes (120,60).
    for (const Case& c :
         {Case{1, {100, 50}, {10, 10}, {60, 30}}, Case{2, {200, 100}, {20, 20}, {120, 60}}}) {
        SCOPED_TRACE(c.ratio);
        // A delay of 0 captures without the default wait.
        const QImage image = capture(Value(Map{{"pixel_ratio", c.ratio}, {"delay", 0}}));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), c.size);
        EXPECT_TRUE(sameColor(image.pixelColor(c.blue), Qt::blue));
        EXPECT_TRUE(sameColor(image.pixelColor(c.red), Qt::red));
    }
    // Without arguments: the display's ratio, after 20 ms.
    EXPECT_EQ(capture(Value()).size(), QSize(100, 50) * window->effectiveDevicePixelRatio());
}

TEST_F(ScreenshotTest, NothingOffScreenAndAnErrorForAnUnknownMethod) {
    // An unknown method answers with an error string rather than bytes.
    EXPECT_EQ(call(session().controlIndex().get(4), "snap"),
              Value("error: Unknown Screenshot method: snap"));
    window->hide();
    // After hiding the window the event loop runs briefly, so capture sees the hidden state and
    // returns an empty value.
    runFor(std::chrono::milliseconds(50));
    EXPECT_EQ(call(session().controlIndex().get(4), "capture", Value(Map{{"delay", 0}})), Value());
}

}  // namespace
}  // namespace zuna::test
