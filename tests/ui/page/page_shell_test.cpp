// The page's shell: locales, the theme cache and the theme change fade,
// frame sequences, the first route and the accessibility overlay.

#include <QCoroTask>

#include "routing/deep_link_bootstrap.h"
#include "services/platform_locales.h"
#include "ui/method_call.h"
#include "ui/ui_fixture.h"
#include "utils/theme/theme_value.h"

namespace zuna::test {
namespace {

// The platform's locales as the test says they are.
class TestLocales final : public PlatformLocales {
public:
    // Returns whatever list the test last reported.
    std::vector<PlatformLocale> preferred() const override { return list; }
    // Replaces the list, then calls changed() so the page rereads preferred().
    void report(std::vector<PlatformLocale> locales) {
        list = std::move(locales);
        changed();
    }
    // Starts as US English with an empty script code.
    std::vector<PlatformLocale> list{{"en", "US", ""}};
};

using PageShellTest = UiFixture;

// Decodes a bytes value as PNG. Any other value yields a null image of size 0×0, so size checks
// against it fail.
QImage pngImage(const Value& png) {
    QImage image;
    if (png.isBytes()) {
        image.loadFromData(QByteArray(reinterpret_cast<const char*>(png.byteData().data()),
                                      qsizetype(png.byteData().size())),
                           "PNG");
    }
    return image;
}

// Yields an invalid QColor when the cached value holds no theme.
QColor themeColor(const Value& cached, theme::ThemeColor which) {
    const theme::ThemePtr theme = theme::themeOf(cached);
    return theme ? QColor::fromRgba(theme->color(which).toArgb()) : QColor();
}

TEST_F(PageShellTest, LocaleChangeIsReportedOncePerNewListAndOnlyToAHandler) {
    auto locales = std::make_shared<TestLocales>();
    ZunaBackendOptions options;
    options.locales = locales;
    open(std::move(options));
    locales->report({{"de", "DE", ""}});  // nobody listens, but it is now the last seen list
    EXPECT_TRUE(sent->events("locale_change").empty());
    change(1, R"({"on_locale_change": true})");
    locales->report({{"de", "DE", ""}});
    EXPECT_TRUE(sent->events("locale_change").empty());
    // A new list reported twice in a row produces a single locale_change event.
    locales->report({{"sr", "RS", "Latn"}, {"en", "", ""}});
    locales->report({{"sr", "RS", "Latn"}, {"en", "", ""}});
    EXPECT_EQ(sent->events("locale_change"), std::vector<Value>{lit(R"({"locales": [
        {"language_code": "sr", "country_code": "RS", "script_code": "Latn"},
        {"language_code": "en", "country_code": "", "script_code": ""}]})")});
    // The device record reads the same source.
    const Value info = call(page(), "get_device_info");
    // get_device_info must report the list from the same source as the event.
    ASSERT_TRUE(info.isMap());
    EXPECT_EQ(*info.map().find("locales"), lit(R"([
        {"language_code": "sr", "country_code": "RS", "script_code": "Latn"},
        {"language_code": "en", "country_code": "", "script_code": ""}])"));
}

// The page keeps its built light and dark themes as properties and replaces them only when a theme
// record changes.
TEST_F(PageShellTest, BuiltThemesAreCachedOnThePageAndRewrittenOnlyWhenTheyChange) {
    const Value light = page()->property("_lightTheme");
    const Value dark = page()->property("_darkTheme");
    ASSERT_TRUE(theme::themeOf(light));
    ASSERT_TRUE(theme::themeOf(dark));
    EXPECT_EQ(theme::themeOf(light)->brightness, Brightness::Light);
    EXPECT_EQ(theme::themeOf(dark)->brightness, Brightness::Dark);
    int notified = 0;
    // Counts the page's notifications; each change below must add exactly one.
    const auto listener = page()->addListener([&] { ++notified; });
    // A rebuild for another reason writes nothing: the very same values stay.
    change(1, R"({"title": "Till 2"})");
    EXPECT_EQ(notified, 1);
    // The cached values must be equal to the earlier ones after a title-only change.
    EXPECT_EQ(page()->property("_lightTheme"), light);
    EXPECT_EQ(page()->property("_darkTheme"), dark);
    // A new theme record: both cached themes follow it, without another notification.
    change(1, R"({"theme": {"color_scheme_seed": "#2e7d32"}})");
    EXPECT_EQ(notified, 2);
    const auto newLight = theme::themeOf(page()->property("_lightTheme"));
    const auto newDark = theme::themeOf(page()->property("_darkTheme"));
    ASSERT_TRUE(newLight && newDark);
    EXPECT_NE(newLight, theme::themeOf(light));
    EXPECT_NE(newDark, theme::themeOf(dark));
    // A new seed colour must also change the primary colour, not just create new theme objects.
    EXPECT_NE(newLight->scheme(ColorRole::Primary), theme::themeOf(light)->scheme(ColorRole::Primary));
    // Only the dark one changes with "dark_theme".
    change(1, R"({"dark_theme": {"color_scheme_seed": "#c62828"}})");
    EXPECT_EQ(theme::themeOf(page()->property("_lightTheme")), newLight);
    EXPECT_NE(theme::themeOf(page()->property("_darkTheme")), newDark);
    // Removed because the listener refers to the local counter.
    page()->removeListener(listener);
}

TEST_F(PageShellTest, AnimationIsOnePngPerDelayAndNothingWithoutScreenshots) {
    show(R"([{"_c": "View", "_i": 3, "padding": 0, "controls": [
        {"_c": "Container", "_i": 4, "width": 100, "height": 100, "bgcolor": "#0000ff"}]}])");
    // Without enable_screenshots, take_animation returns nil.
    EXPECT_TRUE(call(page(), "take_animation", lit(R"({"frame_delays_ms": [0]})")).isNil());
    change(1, R"({"enable_screenshots": true})");
    // One frame per delay. The size is 800×600 times pixel_ratio, e.g. 0.5 gives 400×300, and 1e12
    // is limited to 4, giving 3200×2400. No delays, or no delays key, returns an empty list.
    const struct {
        const char* args;
        size_t frames;
        QSize size;
    } cases[] = {
        {R"({"frame_delays_ms": [0, 30, 30]})", 3, QSize(800, 600)},
        {R"({"frame_delays_ms": [10], "pixel_ratio": 0.5})", 1, QSize(400, 300)},
        {R"({"frame_delays_ms": [0], "pixel_ratio": 1e12})", 1, QSize(3200, 2400)},  // at most 4 per pixel
        {R"({"frame_delays_ms": []})", 0, {}},
        {"{}", 0, {}},
    };
    for (const auto& c : cases) {
        const Value frames = call(page(), "take_animation", lit(c.args));
        ASSERT_TRUE(frames.isList()) << c.args << " " << frames.toString();
        ASSERT_EQ(frames.list().size(), c.frames) << c.args;
        for (const Value& frame : frames.list()) {
            const QImage image = pngImage(frame);
            EXPECT_EQ(image.size(), c.size) << c.args;
            // The sample point scales with the frame: (50, 50) at 800×600 and (25, 25) at 400×300,
            // both inside the blue 100×100 box at the top left.
            EXPECT_TRUE(sameColor(image.pixelColor(c.size.width() / 16, c.size.height() / 12), QColor(0, 0, 255)));
        }
    }
}

// Of the three links pushed before open, the test expects the page to start on "?order=7", with a
// leading slash added.
TEST_F(PageShellTest, PageStartsOnTheRouteThePlatformSentBeforeItWasReadyAndTakesLaterOnes) {
    auto links = std::make_shared<DeepLinkBootstrap>();
    links->install();
    links->push("");
    links->push("?order=7");
    links->push("/ignored");
    ZunaBackendOptions options;
    options.deepLinks = links;
    open(std::move(options));
    EXPECT_EQ(session().route(), "/?order=7");
    EXPECT_EQ(page()->get<std::string>("route", ""), "/?order=7");
    // After opening, a full link is reported as route_change with only its path and fragment.
    links->push("https://pos.example/orders/8#lines");
    EXPECT_EQ(sent->events("route_change"), std::vector<Value>{lit(R"({"route": "/orders/8#lines"})")});
}

// Whether a colour lies strictly between two others, clear of both.
bool between(const QColor& c, const QColor& from, const QColor& to) {
    // A channel counts only if it lies more than 4 inside both ends; one such channel is enough.
    // For red going from 250 to 30, red must be between 35 and 245.
    const auto inside = [](int v, int a, int b) { return std::min(a, b) + 4 < v && v < std::max(a, b) - 4; };
    return inside(c.red(), from.red(), to.red()) || inside(c.green(), from.green(), to.green()) ||
           inside(c.blue(), from.blue(), to.blue());
}

TEST_F(PageShellTest, ThemeModeSwitchFadesFromTheOldColoursToTheNew) {
    show(R"([{"_c": "View", "_i": 3, "controls": [
        {"_c": "Text", "_i": 4, "value": "Order 7", "size": 24},
        {"_c": "Container", "_i": 5, "width": 200, "height": 60, "bgcolor": "primary", "border_radius": 12}]}])");
    const QColor light = themeColor(page()->property("_lightTheme"), theme::ThemeColor::ScaffoldBackground);
    const QColor dark = themeColor(page()->property("_darkTheme"), theme::ThemeColor::ScaffoldBackground);
    const QPoint at(400, 300);
    // Starting from light mode makes the first colour known.
    change(1, R"({"theme_mode": "light"})");
    EXPECT_TRUE(sameColor(grab().pixelColor(at), light));

    // A slow fade to see its middle.
    change(1, R"({"theme_mode": "dark", "theme_animation_style": {"duration": 1500}})");
    // Set once any frame shows a colour between the two backgrounds; a fade that jumps straight to
    // dark leaves it false.
    bool midway = false;
    EXPECT_TRUE(runUntil([&] {
        const QColor now = grab().pixelColor(at);
        if (between(now, light, dark)) {
            // Only the first in-between frame is saved.
            if (!midway) shot("page_theme_fade_midway");
            midway = true;
        }
        return sameColor(now, dark);
    }));
    EXPECT_TRUE(midway);
    shot("page_theme_fade_end");

    // The usual fade is over within a few frames of 200 ms.
    change(1, R"({"theme_mode": "light", "theme_animation_style": null})");
    // Without a fade style, the switch back must finish well within 2 seconds.
    EXPECT_TRUE(runUntil([&] { return sameColor(grab().pixelColor(at), light); }, std::chrono::seconds(2)));
}

TEST_F(PageShellTest, SemanticsDebuggerOutlinesLabelledControls) {
    show(R"([{"_c": "View", "_i": 3, "padding": 20, "controls": [
        {"_c": "Text", "_i": 4, "value": "Total 12.50"},
        {"_c": "Container", "_i": 5, "width": 300, "height": 80, "bgcolor": "#ffffff", "on_click": true},
        {"_c": "Container", "_i": 6, "width": 300, "height": 80, "bgcolor": "#ffffff"}]}])");
    const QRectF button = geometry(5);
    const QRectF plain = geometry(6);
    ASSERT_FALSE(button.isEmpty());
    // A point on the top edge of the clickable container; it is white before the debugger is on.
    const QPoint topEdge(int(button.center().x()), int(button.top()));
    EXPECT_TRUE(sameColor(grab().pixelColor(topEdge), Qt::white));

    change(1, R"({"show_semantics_debugger": true})");
    const QImage image = shot("page_semantics_debugger");
    const QColor primary = QColor::fromRgba(
        theme::themeOf(page()->property("_lightTheme"))->scheme(ColorRole::Primary).toArgb());
    // With the debugger on, that edge takes the light theme's primary colour, within a tolerance
    // of 40.
    EXPECT_TRUE(sameColor(image.pixelColor(topEdge), primary, 40));
    // The box of a container that says nothing stays bare.
    EXPECT_TRUE(sameColor(image.pixelColor(int(plain.center().x()), int(plain.top())), Qt::white));

    // Turning the debugger off must bring back the plain white edge.
    change(1, R"({"show_semantics_debugger": false})");
    EXPECT_TRUE(sameColor(grab().pixelColor(topEdge), Qt::white));
}

}  // namespace
}  // namespace zuna::test
