// Cards, dividers, safe areas, placeholders and rotated boxes: their sizes,
// where their content goes, and their Material Design 3 look.

#include "box_fixture.h"
#include "controls/core/error_control.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

using BoxesTest = BoxFixture;
using R = ColorRole;

// The View stacks four cards 20 apart: the default (elevated) card, a filled one, an outlined one,
// and one with its own colour, zero margin and a 3-wide blue side. Each card's Container has no
// colour of its own, so the card's surface shows through at the Container's centre.
TEST_F(BoxesTest, CardVariantsTakeTheirColoursAndOutlineFromTheTheme) {
    show(R"([{"_c": "View", "_i": 3, "padding": 20, "spacing": 20, "controls": [
        {"_c": "Card", "_i": 4, "content": {"_c": "Container", "_i": 5, "width": 200, "height": 80}},
        {"_c": "Card", "_i": 6, "variant": "filled", "content": {"_c": "Container", "_i": 7, "width": 200, "height": 80}},
        {"_c": "Card", "_i": 8, "variant": "outlined", "content": {"_c": "Container", "_i": 9, "width": 200, "height": 80}},
        {"_c": "Card", "_i": 10, "bgcolor": "#ff8000", "margin": 0, "_internals": {"skip_properties": ["margin"]},
         "shape": {"_type": "roundedRectangle", "radius": 0, "side": {"color": "#0000ff", "width": 3}},
         "content": {"_c": "Container", "_i": 11, "width": 200, "height": 80}}]}])");
    // The default margin of 4 lies around the surface.
    EXPECT_EQ(geometry(4).size(), QSizeF(208, 88));
    // The card's box includes its margin, so 200 × 80 content becomes 208 × 88, and the content
    // starts 4 in on each axis.
    EXPECT_EQ(geometry(5).topLeft() - geometry(4).topLeft(), QPointF(4, 4));
    // With margin 0 the content starts at the card's own corner.
    EXPECT_EQ(geometry(11).topLeft(), geometry(10).topLeft());

    const QImage image = shot("card_variants");
    const theme::Theme& t = theme(4);
    // Samples the centre of a content Container, which shows the surface colour of the card around
    // it.
    auto inside = [&](int64_t id) { return image.pixelColor(geometry(id).center().toPoint()); };
    EXPECT_TRUE(sameColor(inside(5), color(t.scheme(R::SurfaceContainerLow))));
    EXPECT_TRUE(sameColor(inside(7), color(t.scheme(R::SurfaceContainerHighest))));
    EXPECT_TRUE(sameColor(inside(9), color(t.scheme(R::Surface))));
    EXPECT_TRUE(sameColor(inside(11), QColor(0xff, 0x80, 0x00)));
    // The outlined card's hairline, and the given side drawn over the content.
    const QRectF outlined = geometry(9);
    // The top row of the outlined card's box is its hairline. The looser limit of 12 passed to
    // sameColor allows for a line that is only partly covered.
    EXPECT_TRUE(sameColor(image.pixelColor(int(outlined.center().x()), int(outlined.top())),
                          color(t.scheme(R::OutlineVariant)), 12));
    // One pixel below the top of Container 11 is inside the 3-wide side. That is also the card's
    // top, because its margin is 0. Blue there shows that the side is painted over the content.
    EXPECT_TRUE(
        sameColor(image.pixelColor(int(geometry(11).center().x()), int(geometry(11).top()) + 1),
                  QColor(0, 0, 255)));
    // Only the elevated card casts a shadow below it.
    const int below = int(geometry(4).bottom()) - 3;
    const QColor page = color(t.color(theme::ThemeColor::ScaffoldBackground));
    // 3 above the box's bottom lies inside the 4-pixel margin, below the surface. A tight limit of
    // 1 shows that the elevated card's shadow darkens the page there, while the filled card leaves
    // the same spot plain.
    EXPECT_FALSE(sameColor(image.pixelColor(int(geometry(4).center().x()), below), page, 1));
    EXPECT_TRUE(sameColor(
        image.pixelColor(int(geometry(6).center().x()), int(geometry(6).bottom()) - 2), page, 1));
}

// Three dividers fill the full 800 width of the view. The second is 30 high, 4 thick and red,
// indented 100 at the start and 50 at the end. The vertical divider takes the height of the
// 100-high stretching Row.
TEST_F(BoxesTest, DividersSpanTheCrossAxisWithALineCentredInTheirSpace) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "spacing": 0, "controls": [
        {"_c": "Divider", "_i": 4},
        {"_c": "Divider", "_i": 5, "height": 30, "thickness": 4, "color": "#ff0000",
         "leading_indent": 100, "trailing_indent": 50},
        {"_c": "Row", "_i": 6, "height": 100, "spacing": 0, "vertical_alignment": "stretch", "controls": [
            {"_c": "VerticalDivider", "_i": 7, "width": 20, "thickness": 2, "color": "#00ff00"}]}]}])");
    EXPECT_EQ(geometry(4).size(), QSizeF(800, 16));
    EXPECT_EQ(geometry(5).size(), QSizeF(800, 30));
    EXPECT_EQ(geometry(7).size(), QSizeF(20, 100));

    const QImage image = shot("dividers");
    const QColor line = color(theme(4).scheme(R::OutlineVariant));
    const QColor page = color(theme(4).color(theme::ThemeColor::ScaffoldBackground));
    // The default 16-high divider has its line at its middle row, y 8, and its thin line does not
    // reach y 6.
    EXPECT_TRUE(sameColor(image.pixelColor(400, 8), line));
    EXPECT_TRUE(sameColor(image.pixelColor(400, 6), page));
    // Indented at both ends, 4 thick in the middle of 30.
    const int y = int(geometry(5).top());
    EXPECT_TRUE(sameColor(image.pixelColor(101, y + 14), QColor(255, 0, 0)));
    EXPECT_TRUE(sameColor(image.pixelColor(98, y + 14), page));
    EXPECT_TRUE(sameColor(image.pixelColor(752, y + 14), page));
    EXPECT_TRUE(sameColor(image.pixelColor(400, y + 12), page));
    const QRectF vertical = geometry(7);
    // In a 20-wide vertical divider, a 2-wide line sits at x 9 to 10. So left + 10 is green and
    // left + 7 is page.
    EXPECT_TRUE(sameColor(image.pixelColor(int(vertical.left()) + 10, int(vertical.center().y())),
                          QColor(0, 255, 0)));
    EXPECT_TRUE(
        sameColor(image.pixelColor(int(vertical.left()) + 7, int(vertical.center().y())), page));
}

// Before any media is set, only the minimum left padding of 15 applies. That leaves 800 − 15 = 785
// for the content.
TEST_F(BoxesTest, SafeAreaPadsItsContentAwayFromIntrusionsAndByItsMinimum) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "SafeArea", "_i": 4, "minimum_padding": {"left": 15},
         "content": {"_c": "Container", "_i": 5, "height": 20}},
        {"_c": "SafeArea", "_i": 6, "avoid_intrusions_top": false,
         "content": {"_c": "Container", "_i": 7, "height": 20}},
        {"_c": "SafeArea", "_i": 8, "maintain_bottom_view_padding": true,
         "content": {"_c": "Container", "_i": 9, "height": 20}}]}])");
    EXPECT_EQ(geometry(5).topLeft() - geometry(4).topLeft(), QPointF(15, 0));
    EXPECT_EQ(geometry(5).width(), 785);

    PageMediaData media;
    media.padding = PaddingData{30, 0, 12, 10};      // top, right, bottom, left
    media.viewPadding = PaddingData{30, 0, 40, 10};  // the keyboard covers the bottom inset
    // Only after the media update and settle() do the insets reach the layout: padding top 30,
    // bottom 12, left 10, and a bottom view padding of 40.
    session().updateMedia(media);
    settle();
    // The larger of intrusion and minimum wins on each side; a side that is
    // not avoided keeps only its minimum.
    EXPECT_EQ(geometry(5).topLeft() - geometry(4).topLeft(), QPointF(15, 30));
    EXPECT_EQ(geometry(4).height(), 30 + 20 + 12);
    // With top intrusions not avoided, SafeArea 6 keeps only the left inset of 10.
    EXPECT_EQ(geometry(7).topLeft() - geometry(6).topLeft(), QPointF(10, 0));
    // maintain_bottom_view_padding makes the bottom use the view padding of 40 instead of the
    // padding of 12.
    EXPECT_EQ(geometry(8).bottom() - geometry(9).bottom(), 40);
}

TEST_F(BoxesTest, SafeAreaWithoutVisibleContentShowsTheError) {
    // Missing content and invisible content must both turn element 4 into an ErrorControl and log
    // the message. Each run gets its own LogCapture.
    for (const char* content : {"null", R"({"_c": "Container", "_i": 5, "visible": false})"}) {
        SCOPED_TRACE(content);
        LogCapture log;
        showInView(std::string(R"([{"_c": "SafeArea", "_i": 4, "content": )") + content + "}]");
        EXPECT_NE(dynamic_cast<ErrorControl*>(element(4)), nullptr);
        EXPECT_TRUE(
            log.hasLine("ErrorControl build: SafeArea.content must be provided and visible"));
    }
    // Content that arrives later replaces the error.
    change(4, R"({"content": {"_c": "Container", "_i": 6, "height": 20}})");
    // The change rebuilds element 4 as a real SafeArea, so it is no longer the ErrorControl.
    EXPECT_EQ(dynamic_cast<ErrorControl*>(element(4)), nullptr);
    EXPECT_EQ(geometry(6).height(), 20);
}

// Placeholder 5 takes the tight 200 × 100 of its Container. Placeholder 7 in a Row has unbounded
// width, so it falls back to 120 × 60. Placeholder 8 takes its content's 50 × 40.
TEST_F(BoxesTest, PlaceholderFillsItsSpaceOrFallsBackAndCrossesIt) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Container", "_i": 4, "width": 200, "height": 100, "content": {"_c": "Placeholder", "_i": 5}},
        {"_c": "Row", "_i": 6, "controls": [
            {"_c": "Placeholder", "_i": 7, "fallback_width": 120, "fallback_height": 60, "color": "#ff00ff",
             "stroke_width": 4}]},
        {"_c": "Placeholder", "_i": 8, "content": {"_c": "Container", "_i": 9, "width": 50, "height": 40}}]}])");
    EXPECT_EQ(geometry(5).size(), QSizeF(200, 100));
    EXPECT_EQ(geometry(7).size(), QSizeF(120, 60));
    EXPECT_EQ(geometry(8).size(), QSizeF(50, 40));

    const QImage image = shot("placeholders");
    const QRectF crossed = geometry(7);
    const QColor magenta(255, 0, 255);
    // The two diagonals cross at the centre. left + 1 falls on the 4-wide outline.
    EXPECT_TRUE(sameColor(image.pixelColor(crossed.center().toPoint()), magenta));
    EXPECT_TRUE(
        sameColor(image.pixelColor(int(crossed.left()) + 1, int(crossed.center().y())), magenta));
    // At top + 10 the diagonals are about 20 in from each side. So the centre column there shows
    // the page, which means the placeholder has no fill.
    EXPECT_TRUE(sameColor(image.pixelColor(int(crossed.center().x()), int(crossed.top()) + 10),
                          color(theme(7).color(theme::ThemeColor::ScaffoldBackground))));
}

TEST_F(BoxesTest, RotatedBoxTurnsItsContentAndTakesTheTurnedSize) {
    // The content is red on its left half and blue on its right; turned
    // clockwise, its left half comes to the top.
    struct Case {
        int turns;
        QSizeF size;
        bool redFirst;  // at the top, or at the left when the box lies wide
    };
    // The content is 100 × 40, made of a 50-wide red half and a 50-wide blue half. An odd number
    // of turns swaps it to 40 × 100. Two turns put red on the right, and −1 (counter-clockwise)
    // puts red at the bottom.
    for (const Case& c : {Case{0, {100, 40}, true}, Case{1, {40, 100}, true},
                          Case{2, {100, 40}, false}, Case{-1, {40, 100}, false}}) {
        SCOPED_TRACE(c.turns);
        showInView(R"([{"_c": "RotatedBox", "_i": 4, "quarter_turns": )" + std::to_string(c.turns) +
                   R"(, "content":
            {"_c": "Row", "_i": 5, "spacing": 0, "tight": true, "controls": [
                {"_c": "Container", "_i": 6, "width": 50, "height": 40, "bgcolor": "#ff0000"},
                {"_c": "Container", "_i": 7, "width": 50, "height": 40, "bgcolor": "#0000ff"}]}}])");
        const QRectF box = geometry(4);
        EXPECT_EQ(box.size(), c.size);
        // The content, turned, covers exactly the box.
        EXPECT_EQ(geometry(5), box);
        const QImage image = grab();
        // Samples 10 pixels in from the leading edge: from the left when the box is wide, from the
        // top when it is tall.
        const QPoint first = c.size.width() > c.size.height()
                                 ? QPoint(int(box.left()) + 10, int(box.center().y()))
                                 : QPoint(int(box.center().x()), int(box.top()) + 10);
        EXPECT_EQ(bool(sameColor(image.pixelColor(first), QColor(255, 0, 0))), c.redFirst);
    }
}

}  // namespace
}  // namespace zuna::test
