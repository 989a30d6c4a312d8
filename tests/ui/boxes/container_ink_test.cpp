// A Container with "ink": a Material splash surface inside the box that
// answers presses and hover, with the plain box's events.
#include "box_fixture.h"

namespace zuna::test {
namespace {

using std::chrono::milliseconds;

const QColor white(255, 255, 255), red(255, 0, 0);


class ContainerInkTest : public BoxFixture {
protected:
    void showBox(const std::string& props) {
        showInView(R"([{"_c": "Container", "_i": 5, "width": 200, "height": 100, "bgcolor": "#ffffff",
            "border_radius": 24, )" + props + "}]");
    }
    QPointF in(double x, double y) const { return geometry(5).topLeft() + QPointF(x, y); }
    QColor pixel(const QImage& image, double x, double y) const { return image.pixelColor(in(x, y).toPoint()); }
};

TEST_F(ContainerInkTest, APressSplashesFromItsPointAndTheClickIsSent) {
    showBox(R"("ink": true, "ink_color": "#ff0000", "on_click": true)");
    mouse(*window, QEvent::MouseButtonPress, in(40, 50));
    runFor(milliseconds(150));
    const QImage pressed = shot("ink_pressed_red");
    EXPECT_TRUE(sameColor(pixel(pressed, 40, 50), red)) << "the ripple at the press point";
    EXPECT_FALSE(sameColor(pixel(pressed, 190, 50), red, 60)) << "not yet across the box";

    mouse(*window, QEvent::MouseButtonRelease, in(40, 50));
    settle();
    EXPECT_EQ(sent->events("click").size(), 1u);
    // Released, it covers the box and fades away; the hover highlight stays.
    EXPECT_TRUE(runUntil([&] { return !sameColor(pixel(grab(), 40, 50), red, 60); }, std::chrono::seconds(2)));
}

TEST_F(ContainerInkTest, TheThemeColoursTheSplashAndHighlightsByDefault) {
    showBox(R"("ink": true, "on_click": true)");
    const theme::Theme& t = theme(5);
    const QColor splash = color(t.color(theme::ThemeColor::Splash));
    const QColor highlight = color(t.color(theme::ThemeColor::Highlight));
    const QColor hovered = color(t.color(theme::ThemeColor::Hover));

    const QImage before = grab();
    hover(*window, in(100, 50));
    runFor(milliseconds(300));
    EXPECT_TRUE(sameColor(pixel(shot("ink_hovered"), 100, 50), over(white, hovered)));

    // Pressed, the highlight takes the hover's place and the ripple lies over it.
    mouse(*window, QEvent::MouseButtonPress, in(100, 50));
    runFor(milliseconds(300));
    const QImage pressed = shot("ink_pressed_theme");
    EXPECT_TRUE(sameColor(pixel(pressed, 100, 50), over(over(white, highlight), splash), 4));
    // The corner outside the rounded box stays as it was: the ink keeps to the box's shape.
    EXPECT_TRUE(sameColor(pixel(pressed, 2, 2), pixel(before, 2, 2)));
    mouse(*window, QEvent::MouseButtonRelease, in(100, 50));
}

TEST_F(ContainerInkTest, HoverReportsEnteringAndLeaving) {
    showBox(R"("ink": true, "on_hover": true)");
    hover(*window, in(100, 50));
    hover(*window, QPointF(700, 500));
    settle();
    EXPECT_EQ(sent->events("hover"), (std::vector<Value>{Value(true), Value(false)}));
}

TEST_F(ContainerInkTest, InkWithoutHandlersOrWhenDisabledIsThePlainBox) {
    struct Case {
        const char* props;
    };
    for (const Case& c : {Case{R"("ink": true, "ink_color": "#ff0000")"},
                          Case{R"("ink": true, "ink_color": "#ff0000", "on_click": true, "disabled": true)"},
                          Case{R"("ink_color": "#ff0000", "on_click": true)"}}) {
        SCOPED_TRACE(c.props);
        showBox(c.props);
        mouse(*window, QEvent::MouseButtonPress, in(100, 50));
        runFor(milliseconds(150));
        EXPECT_TRUE(sameColor(pixel(grab(), 100, 50), white)) << "no splash";
        mouse(*window, QEvent::MouseButtonRelease, in(100, 50));
    }
}

}  // namespace
}  // namespace zuna::test
