// The "Icon" element: glyphs of the bundled icon fonts, sized and coloured
// by the control or else by the icon theme.

#include <QFontDatabase>

#include "box_fixture.h"
#include "controls/core/error_control.h"
#include "controls/display/icon_item.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

using IconTest = BoxFixture;

// Icon numbers: the set in bits 16-23, the index into its table below.
constexpr int64_t kStop = 0x11ce4;                 // Material, filled style
constexpr int64_t kStopOutlined = 0x11ce9;         // Material, outlined
constexpr int64_t kStopCircleRounded = 0x11ce7;    // Material, rounded
constexpr int64_t kStopCircleSharp = 0x11ce8;      // Material, sharp
constexpr int64_t kCupertinoSquareFill = 0x20415;  // iOS-style
constexpr int64_t kArrowBack = 0x101a5;            // mirrored in right-to-left text

// How many pixels of the box are close to the colour.
int ink(const QImage& image, const QRectF& box, const QColor& color) {
    int count = 0;
    const QRect r = box.toAlignedRect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            count += sameColor(image.pixelColor(x, y), color, 40) ? 1 : 0;
    }
    return count;
}

TEST_F(IconTest, EveryBundledFontDrawsItsGlyphsInTheColour) {
    const std::vector<int64_t> icons = {kStop, kStopOutlined, kStopCircleRounded, kStopCircleSharp,
                                        kCupertinoSquareFill};
    std::string controls;
    for (size_t i = 0; i < icons.size(); ++i) {
        if (i) controls += ", ";
        controls += R"({"_c": "Icon", "_i": )" + std::to_string(10 + i) +
                    R"(, "size": 48, "color": "#ff0000", "icon": )" + std::to_string(icons[i]) +
                    "}";
    }
    show(
        R"([{"_c": "View", "_i": 3, "padding": 10, "controls": [{"_c": "Row", "_i": 4, "controls": [)" +
        controls + "]}]}]");
    for (const char* family : {"MaterialIcons", "MaterialIconsOutlined", "MaterialIconsRound",
                               "MaterialIconsSharp", "CupertinoIcons"}) {
        EXPECT_TRUE(QFontDatabase::families().contains(QString::fromLatin1(family))) << family;
    }
    const QImage image = shot("icons");
    for (size_t i = 0; i < icons.size(); ++i) {
        const QRectF box = geometry(int64_t(10 + i));
        EXPECT_EQ(box.size(), QSizeF(48, 48));
        EXPECT_GT(ink(image, box, QColor(255, 0, 0)), 100) << "icon " << std::hex << icons[i];
    }
    // The filled stop glyph is a square in the middle of its box.
    EXPECT_TRUE(sameColor(image.pixelColor(geometry(10).center().toPoint()), QColor(255, 0, 0)));
}

// A literal with every "ICON" replaced by the icon number.
std::string withIcon(std::string literal, int64_t icon) {
    for (size_t at; (at = literal.find("ICON")) != std::string::npos;)
        literal.replace(at, 4, std::to_string(icon));
    return literal;
}

TEST_F(IconTest, SizeAndColourComeFromTheIconThemeUnlessGiven) {
    show(withIcon(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Icon", "_i": 4, "icon": ICON},
        {"_c": "Container", "_i": 5, "theme": {"icon_theme": {"color": "#00aa00", "size": 30}}, "content":
            {"_c": "Row", "_i": 6, "controls": [
                {"_c": "Icon", "_i": 7, "icon": ICON},
                {"_c": "Icon", "_i": 8, "icon": ICON, "size": 40, "color": "#0000ff"}]}},
        {"_c": "Icon", "_i": 9},
        {"_c": "Icon", "_i": 10, "icon": 196608}]}])",
                  kStop));
    EXPECT_EQ(geometry(4).size(), QSizeF(24, 24));
    EXPECT_EQ(geometry(7).size(), QSizeF(30, 30));
    EXPECT_EQ(geometry(8).size(), QSizeF(40, 40));
    // No icon, or a set no extension knows: an empty square.
    EXPECT_EQ(geometry(9).size(), QSizeF(24, 24));
    EXPECT_EQ(geometry(10).size(), QSizeF(24, 24));
    const QImage image = grab();
    auto middle = [&](int64_t id) { return image.pixelColor(geometry(id).center().toPoint()); };
    EXPECT_TRUE(sameColor(middle(4), color(theme(4).scheme(ColorRole::OnSurface))));
    EXPECT_TRUE(sameColor(middle(7), QColor(0, 0xaa, 0)));
    EXPECT_TRUE(sameColor(middle(8), QColor(0, 0, 255)));
    EXPECT_EQ(ink(image, geometry(10), color(theme(4).scheme(ColorRole::OnSurface))), 0);
}

TEST_F(IconTest, DirectionalGlyphsMirrorInRightToLeftText) {
    show(R"([{"_c": "View", "_i": 3, "controls": [{"_c": "Icon", "_i": 4, "icon": )" +
         std::to_string(kArrowBack) + R"(}, {"_c": "Icon", "_i": 5, "icon": )" +
         std::to_string(kStop) + "}]}]");
    auto mirrored = [&](int64_t id) {
        return dynamic_cast<IconItem*>(element(id)->item())->look().mirrored;
    };
    EXPECT_FALSE(mirrored(4));
    page()->update(Map{{"rtl", true}}, true);
    settle();
    EXPECT_TRUE(mirrored(4));
    EXPECT_FALSE(mirrored(5));
}

TEST_F(IconTest, AnIndexPastTheEndOfASetIsAnError) {
    LogCapture log;
    // Index 0x86a0 of the Material Design set, which has 8 825 glyphs.
    show(R"([{"_c": "View", "_i": 3, "controls": [{"_c": "Icon", "_i": 4, "icon": 100000}]}])");
    EXPECT_NE(dynamic_cast<ErrorControl*>(element(4)), nullptr);
    EXPECT_TRUE(log.has("is past the end of the Material Design icon set"));
}

}  // namespace
}  // namespace zuna::test
