// The mirror and matrix steps of the common wrapper, seen in pixels: a box
// red on its left half and blue on its right.
#include "box_fixture.h"

namespace zuna::test {
namespace {

class TransformTest : public BoxFixture {
protected:
    void showBox(const std::string& props) {
        showInView(R"([{"_c": "Container", "_i": 5, "width": 100, "height": 50, )" + props + R"(, "content":
            {"_c": "Row", "_i": 6, "spacing": 0, "controls": [
                {"_c": "Container", "_i": 7, "width": 50, "height": 50, "bgcolor": "#ff0000"},
                {"_c": "Container", "_i": 8, "width": 50, "height": 50, "bgcolor": "#0000ff"}]}}])");
        image = grab();
        // Where the untransformed box is: the view's top-left corner (the
        // box's own geometry moves with its transform).
        origin = geometry(3).topLeft();
    }
    QColor at(double x, double y) const { return image.pixelColor((origin + QPointF(x, y)).toPoint()); }

    QImage image;
    QPointF origin;
};

const QColor red(255, 0, 0), blue(0, 0, 255);

TEST_F(TransformTest, FlipMirrorsAboutTheCentre) {
    showBox(R"("flip": {"flip_x": true})");
    EXPECT_TRUE(sameColor(at(25, 25), blue));
    EXPECT_TRUE(sameColor(at(75, 25), red));
    showBox(R"("flip": {"flip_y": true})");
    EXPECT_TRUE(sameColor(at(25, 25), red)) << "up and down only";
}

TEST_F(TransformTest, AMatrixTransformsFromTheTopLeftOrItsAlignment) {
    // A translation 50 to the right: the red half lands where the blue was.
    showBox(R"("transform": {"matrix": {"ctor": {"name": "translation_values", "args": [50, 0, 0]}}})");
    EXPECT_TRUE(sameColor(at(75, 25), red));
    // Scaled by -1 along x about the centre: a mirror again.
    showBox(R"("transform": {"alignment": {"x": 0, "y": 0},
        "matrix": {"ctor": {"name": "diagonal3_values", "args": [-1, 1, 1]}}})");
    EXPECT_TRUE(sameColor(at(25, 25), blue));
    showBox(R"("opacity": 1)");
    EXPECT_TRUE(sameColor(at(25, 25), red)) << "without the properties the box is as it was";
}

}  // namespace
}  // namespace zuna::test
