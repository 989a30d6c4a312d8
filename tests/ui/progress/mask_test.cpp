// The gradient mask: the content's own pixels combined with the gradient by
// the blend mode, clipped to rounded corners, and its error.
#include "pixels.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

class MaskTest : public PixelFixture {
protected:
    void showMask(const std::string& maskProps, const std::string& content) {
        showInView(R"([{"_c": "Column", "_i": 4, "horizontal_alignment": "start", "controls": [
                        {"_c": "ShaderMask", "_i": 5, )" +
                       maskProps + R"(, "content": )" + content + "}]}]",
                   R"("padding": 0, "bgcolor": "#000000")");
    }
};

// Red on the left to blue on the right, over a 200 wide box.
constexpr const char* kRedToBlue =
    R"("shader": {"_type": "linear", "begin": {"x": -1, "y": 0}, "end": {"x": 1, "y": 0},
                  "colors": ["#ff0000", "#0000ff"]})";
constexpr const char* kWhiteBox =
    R"({"_c": "Container", "_i": 6, "width": 200, "height": 100, "bgcolor": "#ffffff"})";
constexpr const char* kWhiteCircle =
    R"({"_c": "Container", "_i": 6, "width": 200, "height": 100, "bgcolor": "#ffffff", "shape": "circle"})";

// The gradient's colour at x of the 200 wide box.
QColor redToBlue(double x) {
    const double t = (x + 0.5) / 200;
    return QColor(int(std::lround(255 * (1 - t))), 0, int(std::lround(255 * t)));
}

TEST_F(MaskTest, PixelsFollowTheGradientAndTheBlendMode) {
    struct Point {
        double x, y;
        QColor expected;
    };
    struct Case {
        const char* props;
        const char* content;
        std::vector<Point> points;
    } cases[] = {
        // Modulate (the default): white content takes the gradient's colours.
        {"",
         kWhiteBox,
         {{10, 50, redToBlue(10)}, {100, 50, redToBlue(100)}, {190, 10, redToBlue(190)}}},
        // Source in: the gradient only where the content is, here a circle
        // (100 across, in the middle); its corners stay the page's black.
        {R"("blend_mode": "srcIn")",
         kWhiteCircle,
         {{100, 50, redToBlue(100)}, {5, 5, QColor(0, 0, 0)}, {40, 50, QColor(0, 0, 0)}}},
        // Destination in: the content (white) where the gradient is opaque;
        // a gradient fading out fades the content out with it.
        {R"("blend_mode": "dstIn")", kWhiteBox, {{100, 50, QColor(255, 255, 255)}}},
        // Source: the gradient wherever, content or not.
        {R"("blend_mode": "src")", kWhiteCircle, {{5, 5, redToBlue(5)}, {195, 95, redToBlue(195)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.props);
        showMask(std::string(kRedToBlue) + (*c.props ? ", " : "") + c.props, c.content);
        EXPECT_EQ(geometry(5).size(), QSizeF(200, 100));
        const QImage image = shot("shader_mask");
        for (const Point& p : c.points) {
            SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
            EXPECT_TRUE(sameColor(pixel(image, 5, p.x, p.y), p.expected, 6));
        }
    }
}

TEST_F(MaskTest, AGradientFadingOutFadesTheContentOut) {
    showMask(
        R"("blend_mode": "dstIn", "shader": {"_type": "linear", "colors": ["#ffffffff", "#00ffffff"]})",
        kWhiteBox);
    const QImage image = shot("shader_mask_fade");
    // Over black, the content's white fades with the gradient's alpha.
    for (double x : {10.0, 100.0, 190.0}) {
        const int grey = int(std::lround(255 * (1 - (x + 0.5) / 200)));
        EXPECT_TRUE(sameColor(pixel(image, 5, x, 50), QColor(grey, grey, grey), 6)) << x;
    }
}

TEST_F(MaskTest, TheResultIsClippedToTheRadius) {
    showMask(std::string(kRedToBlue) + R"(, "border_radius": 40)", kWhiteBox);
    const QImage image = shot("shader_mask_rounded");
    EXPECT_TRUE(sameColor(pixel(image, 5, 3, 3), QColor(0, 0, 0)));
    EXPECT_TRUE(sameColor(pixel(image, 5, 196, 96), QColor(0, 0, 0)));
    EXPECT_TRUE(sameColor(pixel(image, 5, 40, 50), redToBlue(40), 6));
}

TEST_F(MaskTest, TheMaskedContentStillTakesClicks) {
    showMask(kRedToBlue,
             R"({"_c": "Container", "_i": 6, "width": 200, "height": 100, "bgcolor": "#ffffff",
                            "on_click": true})");
    click(in(5, 100, 50));
    EXPECT_EQ(sent->eventsOf(6, "click").size(), 1u);
}

TEST_F(MaskTest, WithoutAGradientItShowsTheError) {
    LogCapture log;
    showMask(R"("blend_mode": "srcIn")", kWhiteBox);
    EXPECT_TRUE(log.has("ErrorControl build: ShaderMask.shader must be provided"));
    // A gradient given later replaces the error with the mask.
    change(5, std::string("{") + kRedToBlue + "}");
    EXPECT_TRUE(sameColor(pixel(grab(), 5, 100, 50), redToBlue(100), 6));
}

}  // namespace
}  // namespace zuna::test
