// A Container's painted effects: its content clipped to its rounded shape,
// a colour filter over all of it, a blurred backdrop and its colour blended
// with what lies below.

#include "box_fixture.h"

namespace zuna::test {
namespace {

const QColor red(255, 0, 0), blue(0, 0, 255), white(255, 255, 255);

class BoxEffectsTest : public BoxFixture {
protected:
    // Box 5 (the properties given) on a white box, filled by a red box.
    void showClipped(const std::string& props) {
        showInView(R"([{"_c": "Container", "_i": 4, "bgcolor": "#ffffff", "padding": 20, "content":
            {"_c": "Container", "_i": 5, "width": 100, "height": 100, )" +
                   props + R"(, "content":
                {"_c": "Container", "_i": 6, "bgcolor": "#ff0000"}}}])");
    }
    // The controls given over a stack of a red box with a blue one on its right half.
    void showOverHalves(const std::string& top) {
        showInView(
            R"([{"_c": "Stack", "_i": 4, "width": 200, "height": 100, "_internals": {"host_positioned": true},
            "controls": [{"_c": "Container", "_i": 5, "width": 200, "height": 100, "bgcolor": "#ff0000"},
                         {"_c": "Container", "_i": 6, "left": 100, "width": 100, "height": 100, "bgcolor": "#0000ff"},
                         )" +
            top + "]}]");
    }
    QColor at(const QImage& shot, int64_t id, QPointF p) const {
        return shot.pixelColor((geometry(id).topLeft() + p).toPoint());
    }
    static bool isMix(const QColor& c, const QColor& a, const QColor& b) {
        return !sameColor(c, a, 8) && !sameColor(c, b, 8);
    }
};

TEST_F(BoxEffectsTest, ContentIsClippedToTheRoundedShapeWithTheEdgeTheBehaviourAsks) {
    struct Case {
        const char* name;
        std::string props;
        bool cornerClipped;
        bool softEdge;
    };
    const Case cases[] = {
        {"rounded_default", R"("border_radius": 30)", true, true},
        {"rounded_anti_alias", R"("border_radius": 30, "clip_behavior": "antiAlias")", true, true},
        {"rounded_hard_edge", R"("border_radius": 30, "clip_behavior": "hardEdge")", true, false},
        {"circle_save_layer", R"("shape": "circle", "clip_behavior": "antiAliasWithSaveLayer")",
         true, true},
        {"rounded_unclipped", R"("border_radius": 30, "clip_behavior": "none")", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showClipped(c.props);
        const QImage shot = this->shot((std::string("clip_") + c.name).c_str());
        EXPECT_TRUE(sameColor(at(shot, 5, {50, 50}), red));
        EXPECT_TRUE(sameColor(at(shot, 5, {3, 3}), c.cornerClipped ? white : red));
        // Along the diagonal into the corner's arc: blended pixels only with a soft edge.
        bool mixed = false;
        for (int i = 0; i < 20; ++i)
            mixed = mixed || isMix(at(shot, 5, {i + 0.5, i + 0.5}), red, white);
        EXPECT_EQ(mixed, c.softEdge);
    }
}

TEST_F(BoxEffectsTest, ContentClearOfTheCornersNeedsNoOffscreenLayer) {
    // Offscreen layers under the box: one per rounded clip of its content.
    auto layers = [&](int64_t id) {
        int n = 0;
        for (QQuickItem* item : host(id)->item()->findChildren<QQuickItem*>())
            n += QByteArray(item->metaObject()->className()).contains("ShaderEffectSource");
        return n;
    };
    struct Case {
        const char* name;
        const char* padding;
        bool layer;
    };
    // Radius 12: content inset by 12 never enters a corner's cut; inset by
    // 3 it does (3, 3 is outside the corner's circle).
    const Case cases[] = {{"padded", "12", false}, {"filled", "0", true}, {"nearly", "3", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showInView(std::string(R"([{"_c": "Container", "_i": 5, "width": 100, "height": 60, "border_radius": 12,
            "bgcolor": "#ffffff", "padding": )") + c.padding + R"(, "content":
                {"_c": "Container", "_i": 6, "bgcolor": "#ff0000"}}])");
        EXPECT_EQ(layers(5) > 0, c.layer);
        const QImage shot = this->shot((std::string("clip_content_") + c.name).c_str());
        EXPECT_TRUE(sameColor(at(shot, 5, {50, 30}), red));
    }
}

TEST_F(BoxEffectsTest, ColourFilterTurnsTheWholeBoxContentIncluded) {
    struct Case {
        std::string filter;
        QColor box, content;
    };
    const Case cases[] = {
        // srcIn keeps the filter's colour wherever something is drawn.
        {R"({"color": "#ff0000", "blend_mode": "srcIn"})", red, red},
        // modulate multiplies the channels: white becomes the colour, blue keeps its blue.
        {R"({"color": "#808080", "blend_mode": "modulate"})", QColor(128, 128, 128),
         QColor(0, 0, 128)},
        {R"({"color": "#ff0000", "blend_mode": "difference"})", QColor(0, 255, 255),
         QColor(255, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        showInView(
            R"([{"_c": "Container", "_i": 5, "width": 100, "height": 100, "bgcolor": "#ffffff",
            "padding": 25, "color_filter": )" +
            c.filter + R"(, "content":
            {"_c": "Container", "_i": 6, "bgcolor": "#0000ff"}}])");
        const QImage shot = this->shot("color_filter");
        EXPECT_TRUE(sameColor(at(shot, 5, {10, 10}), c.box));
        EXPECT_TRUE(sameColor(at(shot, 5, {50, 50}), c.content));
    }
}

TEST_F(BoxEffectsTest, BlurMixesTheBackdropNearAnEdgeOnlyInsideTheBox) {
    // A half-white box over the blur: red and blue show through it half lighter.
    const QColor paleRed(255, 128, 128), paleBlue(128, 128, 255);
    showOverHalves(
        R"({"_c": "Container", "_i": 7, "left": 40, "top": 10, "width": 120, "height": 80,
        "border_radius": 20, "bgcolor": "#80ffffff", "blur": 8})");
    const QImage shot = this->shot("blur");
    EXPECT_TRUE(isMix(at(shot, 4, {98, 50}), paleRed, paleBlue)) << "next to the edge";
    EXPECT_TRUE(isMix(at(shot, 4, {100, 50}), paleRed, paleBlue));
    EXPECT_TRUE(isMix(at(shot, 4, {102, 50}), paleRed, paleBlue));
    EXPECT_TRUE(sameColor(at(shot, 4, {50, 50}), paleRed, 8)) << "far from the edge";
    EXPECT_TRUE(sameColor(at(shot, 4, {150, 50}), paleBlue, 8));
    EXPECT_TRUE(sameColor(at(shot, 4, {99, 5}), red)) << "above the box: sharp";
    EXPECT_TRUE(sameColor(at(shot, 4, {101, 5}), blue));
    // The corner is rounded: the backdrop shows there untouched.
    EXPECT_TRUE(sameColor(at(shot, 7, {1, 1}), red));

    // No blur, a negative one, a zero one and one down only leave the edge
    // across sharp; a huge one blurs as much as the largest one drawn.
    struct Case {
        const char* blur;
        bool mixed;
    };
    for (const Case& c :
         {Case{"null", false}, Case{"-5", false}, Case{"[0, 0]", false}, Case{"[-5, 8]", false},
          Case{"1e12", true}, Case{R"({"sigma_x": 8})", true}}) {
        SCOPED_TRACE(c.blur);
        change(7, std::string(R"({"blur": )") + c.blur + "}");
        const QImage changed = this->shot("blur_changed");
        EXPECT_EQ(isMix(at(changed, 4, {98, 50}), paleRed, paleBlue), c.mixed);
    }
}

TEST_F(BoxEffectsTest, BlendModeMixesTheColourWithTheBackdrop) {
    struct Case {
        std::string mode;
        QColor over;  // what the box's colour #6496c8 gives over red and over blue
        QColor overBlue;
    };
    const Case cases[] = {
        {"multiply", QColor(100, 0, 0), QColor(0, 0, 200)},
        {"screen", QColor(255, 150, 200), QColor(100, 150, 255)},
        {"srcOver", QColor(100, 150, 200), QColor(100, 150, 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        showOverHalves(
            R"({"_c": "Container", "_i": 7, "left": 50, "top": 25, "width": 100, "height": 50,
            "bgcolor": "#6496c8", "blend_mode": ")" +
            c.mode + R"("})");
        const QImage shot = this->shot(("blend_" + c.mode).c_str());
        EXPECT_TRUE(sameColor(at(shot, 7, {25, 25}), c.over));
        EXPECT_TRUE(sameColor(at(shot, 7, {75, 25}), c.overBlue));
        EXPECT_TRUE(sameColor(at(shot, 4, {25, 10}), red)) << "outside the box";
    }
}

// A shadow is drawn as geometry when the rest of the box allows, and painted
// otherwise (here: under a gradient); both fade the same way, from about half
// the shadow's colour at the edge to nothing some two sigmas out, and an
// offset moves all of it.
TEST_F(BoxEffectsTest, ShadowsFadeOutwardsFromTheEdgeWhetherDrawnOrPainted) {
    struct Case {
        const char* name;
        std::string fill;
        std::string offset;
        int shift;  // the offset's y
    };
    const Case cases[] = {
        {"shadow_drawn", R"("bgcolor": "#ffffff")", "[0, 0]", 0},
        {"shadow_painted", R"("gradient": {"_type": "linear", "colors": ["#ffffff", "#ffffff"]})", "[0, 0]", 0},
        {"shadow_offset", R"("bgcolor": "#ffffff")", "[0, 12]", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Blur 10 stands for a sigma of about 6.3.
        showInView(R"([{"_c": "Container", "_i": 4, "bgcolor": "#ffffff", "padding": 40, "content":
            {"_c": "Container", "_i": 5, "width": 120, "height": 60, )" +
                   c.fill + R"(, "shadow": {"blur_radius": 10, "color": "#000000", "offset": )" + c.offset + "}}}]");
        const QImage shot = this->shot(c.name);
        const QRectF box = geometry(5);
        const int x = int(box.center().x());
        // Grey level d pixels below the shadow's bottom edge.
        auto below = [&](int d) { return shot.pixelColor(x, int(box.bottom()) + c.shift + d).red(); };
        EXPECT_GT(below(0), 80) << "about half the colour at the edge";
        EXPECT_LT(below(0), 175);
        EXPECT_LT(below(0), below(4)) << "lighter further out";
        EXPECT_LT(below(4), below(9));
        EXPECT_GT(below(16), 250) << "nothing past the blur's reach";
        // The sides fade alike; the box itself stays white.
        const int y = int(box.center().y());
        EXPECT_GT(shot.pixelColor(int(box.right()) + 1, y).red(), 80);
        EXPECT_LT(shot.pixelColor(int(box.right()) + 1, y).red(), 175);
        EXPECT_GT(shot.pixelColor(int(box.right()) + 16, y).red(), 250);
        EXPECT_TRUE(sameColor(shot.pixelColor(box.center().toPoint()), white));
        // An offset shadow leaves the edge it moves away from nearly bare.
        if (c.shift > 0) EXPECT_GT(shot.pixelColor(x, int(box.top()) - 2).red(), 200);
    }
}

TEST_F(BoxEffectsTest, DecorationImageColourFilterTurnsOnlyTheImage) {
    // A 10 × 10 white PNG, contained in the middle of a blue box.
    QImage image(10, 10, QImage::Format_RGB32);
    image.fill(white);
    const QByteArray png = pngOf(image);
    showInView(R"([{"_c": "Container", "_i": 5, "width": 200, "height": 100, "bgcolor": "#0000ff",
        "image": {"src": ")" +
               png.toBase64().toStdString() + R"(", "fit": "contain",
                  "color_filter": {"color": "#ff0000", "blend_mode": "modulate"}}}])");
    const QImage shot = this->shot("image_color_filter");
    EXPECT_TRUE(sameColor(at(shot, 5, {100, 50}), red));
    EXPECT_TRUE(sameColor(at(shot, 5, {20, 50}), blue));
}

}  // namespace
}  // namespace zuna::test
