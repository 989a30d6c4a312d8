// Badges over the corner of any control: a pill with a label or a dot, in
// the theme's error colour unless the badge names one, mirrored right to left.
#include "box_fixture.h"

namespace zuna::test {
namespace {


class BadgeTest : public BoxFixture {
protected:
    // A 40 × 40 box (id 5) at (100, 100) of the view, with that badge.
    void showBox(const std::string& badge, bool rtl = false) {
        showInView(R"([{"_c": "Stack", "_i": 4, "width": 300, "height": 300, "_internals": {"host_positioned": true}, "rtl": )" + std::string(rtl ? "true" : "false") +
                   R"(, "controls": [{"_c": "Container", "_i": 5, "left": 100, "top": 100, "width": 40, "height": 40,
                   "bgcolor": "#ffffff", "badge": )" + badge + "}]}]");
    }
    QColor pixel(QPointF at) { return grab().pixelColor(at.toPoint()); }
    QColor error() const { return color(theme(5).scheme(ColorRole::Error)); }
};

TEST_F(BadgeTest, ALabelIsAPillOverTheTopEndCorner) {
    showBox(R"("3")");
    const QRectF box = geometry(5);
    shot("badge_label");
    // 16 high, 12 in from the right edge and 4 above the top.
    EXPECT_TRUE(sameColor(pixel(box.topRight() + QPointF(-4, -2)), error()));
    EXPECT_TRUE(sameColor(pixel(box.topRight() + QPointF(-10, 4)), error()));
    EXPECT_FALSE(sameColor(pixel(box.topRight() + QPointF(-4, 14)), error())) << "below the pill";
    EXPECT_FALSE(sameColor(pixel(box.topRight() + QPointF(-16, 6)), error())) << "left of the pill";
    EXPECT_EQ(geometry(5), box) << "a badge takes no room";
}

TEST_F(BadgeTest, ABadgeControlSetsItsColourSizeAndVisibility) {
    showBox(R"({"_c": "Badge", "_i": 6, "small_size": 10, "bgcolor": "#00ff00"})");
    const QRectF box = geometry(5);
    // A dot without a label, just inside the corner.
    EXPECT_TRUE(sameColor(pixel(box.topRight() + QPointF(-3, 5)), QColor(0, 255, 0)));
    change(6, R"({"label_visible": false})");
    EXPECT_FALSE(sameColor(pixel(box.topRight() + QPointF(-3, 5)), QColor(0, 255, 0))) << "hidden";
}

TEST_F(BadgeTest, RightToLeftTheBadgeSitsOverTheOtherCorner) {
    showBox(R"("12")", true);
    const QRectF box = geometry(5);
    EXPECT_TRUE(sameColor(pixel(box.topLeft() + QPointF(4, -2)), error()));
    EXPECT_FALSE(sameColor(pixel(box.topRight() + QPointF(-4, -2)), error()));
}

}  // namespace
}  // namespace zuna::test
