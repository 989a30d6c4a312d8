// The iOS-style push buttons: sizes, fills and the fade while pressed.
#include "ui/boxes/box_fixture.h"
#include "utils/theme/theme.h"

namespace zuna::test {
namespace {

using std::chrono::milliseconds;

const QColor white(255, 255, 255);

class CupertinoButtonTest : public BoxFixture {
protected:
    void showButtons(const std::string& controls) {
        // Start alignment lets each button keep its own height instead of being stretched to the
        // row's.
        showInView(R"([{"_c": "Row", "_i": 4, "vertical_alignment": "start", "controls": [)" + controls + "]}]",
                   R"("padding": 20, "bgcolor": "#ffffff")");
    }
    // The Cupertino primary colour from the theme is the accent that fills and tints draw from.
    QColor accent(int64_t id) const { return color(theme(id).cupertino.primaryColor); }
};

TEST_F(CupertinoButtonTest, SizesAndFills) {
    showButtons(R"({"_c": "CupertinoButton", "_i": 5, "content": "Plain"},
                   {"_c": "CupertinoFilledButton", "_i": 6, "content": "Filled", "size": "medium"},
                   {"_c": "CupertinoTintedButton", "_i": 7, "content": "Tinted", "size": "small"})");
    const QImage image = shot("cupertino_buttons");
    // Default, medium and small buttons are 44, 32 and 28 high.
    EXPECT_EQ(geometry(5).height(), 44);
    EXPECT_EQ(geometry(6).height(), 32);
    EXPECT_EQ(geometry(7).height(), 28);
    // The plain button has no fill, so the white view shows.
    EXPECT_TRUE(sameColor(image.pixelColor(in(5, 4, 20).toPoint()), white));
    EXPECT_TRUE(sameColor(image.pixelColor(in(6, 4, 16).toPoint()), accent(6)));
    QColor tint = accent(7);
    tint.setAlphaF(0.14);
    const double a = tint.alphaF();
    // The expected tinted surface is the accent at 14 % over white, computed per channel with
    // rounding.
    const QColor tinted(int(255 * (1 - a) + tint.red() * a + 0.5), int(255 * (1 - a) + tint.green() * a + 0.5),
                        int(255 * (1 - a) + tint.blue() * a + 0.5));
    EXPECT_TRUE(sameColor(image.pixelColor(in(7, 4, 14).toPoint()), tinted));
}

TEST_F(CupertinoButtonTest, APressFadesTheButtonAndAReleaseClicks) {
    showButtons(R"({"_c": "CupertinoFilledButton", "_i": 5, "content": "Pay", "on_click": true,
                    "opacity_on_click": 0.5})");
    const QColor filled = grab().pixelColor(in(5, 4, 22).toPoint());
    mouse(*window, QEvent::MouseButtonPress, in(5, 20, 20));
    runFor(milliseconds(100));
    const QColor faded = grab().pixelColor(in(5, 4, 22).toPoint());
    // At half opacity over white, each channel lies half way between the fill and 255; the
    // tolerance of 4 allows for the fade not being quite finished at 100 ms.
    const QColor half((filled.red() + 255) / 2, (filled.green() + 255) / 2, (filled.blue() + 255) / 2);
    EXPECT_TRUE(sameColor(faded, half, 4));
    mouse(*window, QEvent::MouseButtonRelease, in(5, 20, 20));
    settle();
    EXPECT_EQ(sent->eventsOf(5, "click").size(), 1u);
    // After release the button sends one click and returns to full opacity.
    EXPECT_TRUE(sameColor(grab().pixelColor(in(5, 4, 22).toPoint()), filled));
}

}  // namespace
}  // namespace zuna::test
