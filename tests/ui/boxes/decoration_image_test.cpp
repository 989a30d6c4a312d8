// A Container's decoration image: fitted, aligned and repeated inside the
// box, under the border, over the colour.
#include "box_fixture.h"
#include "controls/paint/decoration_image.h"

namespace zuna::test {
namespace {

const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255);

// A PNG, red on its left half and blue on its right, as Base64.
std::string halves(int width, int height) {
    // An opaque format, so every pixel is exactly red or blue.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(red);
    for (int y = 0; y < height; ++y)
        for (int x = width / 2; x < width; ++x) image.setPixelColor(x, y, blue);
    return pngOf(image).toBase64().toStdString();
}

class DecorationImageTest : public BoxFixture {
protected:
    // Rebuilds the Container with the given image and keeps one grab. at() reads that grab in the
    // box's own coordinates.
    void showImage(const std::string& image) {
        showInView(R"([{"_c": "Container", "_i": 5, "width": 200, "height": 100, "bgcolor": "#ffffff",
            "image": )" + image + "}]");
        shown = grab();
    }
    QColor at(double x, double y) const { return shown.pixelColor((geometry(5).topLeft() + QPointF(x, y)).toPoint()); }
    QImage shown;
};

TEST_F(DecorationImageTest, FillStretchesAndContainKeepsTheShapeCentred) {
    // fill stretches 10 × 10 to 200 × 100, so the red half covers x 0–100.
    showImage(R"({"src": ")" + halves(10, 10) + R"(", "fit": "fill"})");
    EXPECT_TRUE(sameColor(at(20, 50), red));
    EXPECT_TRUE(sameColor(at(180, 50), blue));
    // contain scales the square to 100 × 100 and centres it at x 50–150. That leaves white at 25
    // and 175, red at 75 and blue at 125.
    showImage(R"({"src": ")" + halves(10, 10) + R"(", "fit": "contain"})");
    EXPECT_TRUE(sameColor(at(25, 50), white)) << "the square image leaves the sides";
    EXPECT_TRUE(sameColor(at(75, 50), red));
    EXPECT_TRUE(sameColor(at(125, 50), blue));
    EXPECT_TRUE(sameColor(at(175, 50), white));
}

TEST_F(DecorationImageTest, ARepeatedImageTilesAlongItsAxisFromItsAlignment) {
    // 20 × 20 at the left: tiles of red then blue every 10 pixels across, one row only.
    showImage(R"({"src": ")" + halves(20, 20) + R"(", "fit": "none", "repeat": "repeatX",
        "alignment": {"x": -1, "y": -1}})");
    // The 20 × 20 image is not scaled and starts at x 0, so tiles repeat every 20. x 45 and x 185
    // are 5 into a tile (red), and x 55 is 15 into one (blue). y 50 lies below the single row of
    // height 20.
    EXPECT_TRUE(sameColor(at(45, 5), red));
    EXPECT_TRUE(sameColor(at(55, 5), blue));
    EXPECT_TRUE(sameColor(at(185, 5), red));
    EXPECT_TRUE(sameColor(at(45, 50), white)) << "no repeat downwards";
}

TEST(FitImageTest, EachFitPlacesThePartShownInsideTheBox) {
    const QRectF box(0, 0, 200, 100);
    struct Case {
        BoxFit fit;
        QSizeF image;
        QRectF source, target;
    };
    // Cover and FitWidth scale 100 × 100 by 2 and show the middle 50 rows. FitHeight keeps scale 1
    // and centres at x 50. None crops 300 × 50 to the middle 200. ScaleDown leaves a small image
    // as it is but halves 400 × 100 to 200 × 50, centred at y 25.
    const Case cases[] = {
        {BoxFit::Cover, {100, 100}, {0, 25, 100, 50}, {0, 0, 200, 100}},
        {BoxFit::FitWidth, {100, 100}, {0, 25, 100, 50}, {0, 0, 200, 100}},
        {BoxFit::FitHeight, {100, 100}, {0, 0, 100, 100}, {50, 0, 100, 100}},
        {BoxFit::None, {300, 50}, {50, 0, 200, 50}, {0, 25, 200, 50}},
        {BoxFit::ScaleDown, {50, 50}, {0, 0, 50, 50}, {75, 25, 50, 50}},
        {BoxFit::ScaleDown, {400, 100}, {0, 0, 400, 100}, {0, 25, 200, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.fit));
        const FittedImage fitted = fitImage(c.image, box, c.fit, Alignment::center());
        EXPECT_EQ(fitted.source, c.source);
        EXPECT_EQ(fitted.target, c.target);
    }
}

}  // namespace
}  // namespace zuna::test
