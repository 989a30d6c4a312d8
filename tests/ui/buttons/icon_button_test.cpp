// The icon buttons: their Material looks, toggling, their own colours, the
// framework's style record and the error without anything to show.
#include "controls/display/icon_item.h"
#include "support/log_capture.h"
#include "ui/boxes/box_fixture.h"
#include "utils/theme/theme.h"

namespace zuna::test {
namespace {

// White is the view's background. A variant without a fill of its own shows this colour at its
// surface point.
const QColor white(255, 255, 255);

class IconButtonTest : public BoxFixture {
protected:
    void showButtons(const std::string& controls) {
        showInView(R"([{"_c": "Row", "_i": 4, "controls": [)" + controls + "]}]",
                   R"("padding": 20, "bgcolor": "#ffffff")");
    }
    // Just inside the round surface, left of the icon.
    QColor surface(const QImage& image, int64_t id) const { return image.pixelColor(in(id, 5, 20).toPoint()); }
    // The glyph the button shows.
    IconItem* icon(int64_t id) const { return find(host(id)->item()); }
    // Depth-first search in child order; it returns the first IconItem met, or nullptr when the
    // subtree holds none.
    static IconItem* find(QQuickItem* item) {
        if (auto* glyph = dynamic_cast<IconItem*>(item)) return glyph;
        for (QQuickItem* child : item->childItems())
            if (IconItem* glyph = find(child)) return glyph;
        return nullptr;
    }
};

TEST_F(IconButtonTest, EachVariantHasItsSurfaceAndIconColour) {
    struct Case {
        const char* type;
        std::optional<ColorRole> fill;
        ColorRole icon;
    };
    // A fill of nullopt means the variant paints no surface, so the surface pixel must read as the
    // view's white.
    const std::vector<Case> cases = {
        {"IconButton", std::nullopt, ColorRole::OnSurfaceVariant},
        {"OutlinedIconButton", std::nullopt, ColorRole::OnSurfaceVariant},
        {"FilledTonalIconButton", ColorRole::SecondaryContainer, ColorRole::OnSecondaryContainer},
        {"FilledIconButton", ColorRole::Primary, ColorRole::OnPrimary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        showButtons(std::string(R"({"_c": ")") + c.type + R"(", "_i": 5, "icon": 68256})");
        const QImage image = shot(c.type);
        EXPECT_EQ(geometry(5).size(), QSizeF(40, 40));
        EXPECT_TRUE(sameColor(surface(image, 5), c.fill ? role(5, *c.fill) : white));
        ASSERT_NE(icon(5), nullptr);
        EXPECT_EQ(icon(5)->look().color, role(5, c.icon));
        // The icon is 24 by 24 inside a 40 by 40 button, so centring it gives (40 - 24) / 2 = 8 on
        // each axis. That is the position checked next.
        EXPECT_EQ(icon(5)->size(), QSizeF(24, 24));
        EXPECT_EQ(icon(5)->position(), QPointF(8, 8));
    }
}

// Button 5 starts unselected and gets its variant's colours only after the change. Button 6 starts
// selected, and its own selected_icon_color overrides the theme colour.
TEST_F(IconButtonTest, ASelectedButtonShowsItsSelectedIconAndColours) {
    showButtons(R"({"_c": "FilledIconButton", "_i": 5, "icon": 68256, "selected_icon": 68257, "selected": false},
                   {"_c": "IconButton", "_i": 6, "icon": 68256, "selected_icon": 68257, "selected": true,
                    "selected_icon_color": "#00ff00"})");
    // Unselected, a toggle is quiet; selected, it has its variant's colours.
    EXPECT_TRUE(sameColor(surface(grab(), 5), role(5, ColorRole::SurfaceContainerHighest)));
    ASSERT_NE(icon(5), nullptr);
    ASSERT_NE(icon(6), nullptr);
    EXPECT_EQ(icon(5)->look().color, role(5, ColorRole::Primary));
    EXPECT_EQ(icon(6)->look().color, QColor(0, 255, 0));
    // The unselected glyph is kept so the test can show that selecting swaps in selected_icon.
    const auto unselectedGlyph = icon(5)->look().glyph;
    change(5, R"({"selected": true})");
    EXPECT_TRUE(sameColor(surface(shot("icon_button_selected"), 5), role(5, ColorRole::Primary)));
    EXPECT_NE(icon(5)->look().glyph, unselectedGlyph);
}

// icon_color sets the glyph colour, and disabled_color takes over while the button is disabled. Of
// the two bgcolor styles, only the one under "_internals" may paint the surface.
TEST_F(IconButtonTest, OwnColoursAndTheFrameworksStyle) {
    showButtons(R"({"_c": "IconButton", "_i": 5, "icon": 68256, "icon_color": "#ff0000"},
                   {"_c": "IconButton", "_i": 6, "icon": 68256, "disabled": true, "disabled_color": "#0000ff"},
                   {"_c": "IconButton", "_i": 7, "icon": 68256, "_internals": {"style": {"bgcolor": "#00ff00"}}},
                   {"_c": "IconButton", "_i": 8, "icon": 68256, "style": {"bgcolor": "#00ff00"}})");
    const QImage image = grab();
    ASSERT_NE(icon(5), nullptr);
    ASSERT_NE(icon(6), nullptr);
    EXPECT_EQ(icon(5)->look().color, QColor(255, 0, 0));
    EXPECT_EQ(icon(6)->look().color, QColor(0, 0, 255));
    EXPECT_TRUE(sameColor(surface(image, 7), QColor(0, 255, 0)));
    // Only the style the framework puts in "_internals" counts.
    EXPECT_TRUE(sameColor(surface(image, 8), white));
}

// The 30-pixel content gives a 46-pixel button, the same 8-pixel inset on each side as the icon
// has. Button 6's only content is invisible, which counts as nothing to show and logs the error,
// while button 5 is still built and clickable.
TEST_F(IconButtonTest, ContentStandsInForTheIconAndNothingIsAnError) {
    LogCapture log;
    showButtons(R"({"_c": "IconButton", "_i": 5, "content": {"_c": "Container", "_i": 9, "width": 30, "height": 30,
                    "bgcolor": "#ff0000"}, "on_click": true},
                   {"_c": "IconButton", "_i": 6, "content": {"_c": "Container", "_i": 10, "visible": false}})");
    EXPECT_EQ(geometry(9).size(), QSizeF(30, 30));
    EXPECT_EQ(geometry(5).size(), QSizeF(46, 46));
    click(in(5, 20, 20));
    EXPECT_EQ(sent->eventsOf(5, "click").size(), 1u);
    EXPECT_TRUE(log.hasLine("ErrorControl build: IconButton must have either icon or a visible content specified."));
}

}  // namespace
}  // namespace zuna::test
