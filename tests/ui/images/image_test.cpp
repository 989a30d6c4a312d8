// Image: pictures from every kind of source, drawn in a real window; what a
// source that cannot be used shows; tint, fit, rounded corners and the fade.
#include <QFileInfo>

#include "controls/images/file_picture_cache.h"
#include "image_fixture.h"

namespace zuna::test {
namespace {

const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);

class ImageTest : public ImageFixture {
protected:
    // The view's background, which shows wherever no picture is.
    QColor background() { return grab().pixelColor(window->width() - 5, window->height() - 5); }
    // Image 5 alone in the view, with the properties.
    void showImage(const std::string& props) {
        // Image 5 is the only control; props is spliced into its JSON object.
        showInView(R"([{"_c": "Image", "_i": 5, )" + props + "}]");
    }
};

TEST_F(ImageTest, EverySourceKindShowsItsPicture) {
    http.serve("/app/red.png", png(red));
    http.serve("/app/red.svg", svg("red"));
    const QString pngFile = file("red.png", png(red));
    const QString svgFile = file("red.svg", svg("red"));
    struct Case {
        const char* name;
        Value src;
    };
    const QByteArray redPng = png(red);
    // Each case shows the same red picture. The relative "red.png" resolves against the page
    // address /app/, where the server holds it.
    const std::vector<Case> cases = {
        {"bytes", Value::bytes(std::vector<uint8_t>(redPng.begin(), redPng.end()))},
        {"base64 text", Value(png(red).toBase64().toStdString())},
        {"data: URL", Value("data:image/png;base64," + png(red).toBase64().toStdString())},
        {"file path", Value(pngFile.toStdString())},
        {"http URL", Value(http.url("/app/red.png").toStdString())},
        {"path relative to the page", Value("red.png")},
        {"inline SVG", Value(svg("red").toStdString())},
        {"SVG bytes in Base64", Value(svg("red").toBase64().toStdString())},
        {"SVG over http", Value(http.url("/app/red.svg").toStdString())},
        {"SVG file", Value(svgFile.toStdString())},
    };
    std::string controls;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Ids run from 10 to 19, one 30 × 30 stretched Image per case, all starting from a
        // placeholder source.
        controls += (i ? ", " : "") + std::string(R"({"_c": "Image", "_i": )") + std::to_string(10 + i) +
                    R"(, "width": 30, "height": 30, "fit": "fill", "src": "placeholder.png"})";
    }
    showInView("[" + controls + "]");
    // All sources are replaced through set(), since bytes cannot be written in the JSON, and they
    // are set before any waiting so the ten load together.
    for (size_t i = 0; i < cases.size(); ++i) set(int64_t(10 + i), "src", cases[i].src);
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_TRUE(shows(int64_t(10 + i), red)) << cases[i].name;
        // Loading a source must not change the box size that was set.
        EXPECT_EQ(geometry(int64_t(10 + i)).size(), QSizeF(30, 30)) << cases[i].name;
    }
    shot("image_sources");
}

TEST_F(ImageTest, AnSvgPictureIsTintedWithTheColour) {
    // A black disc: srcIn keeps its shape and takes the colour.
    showImage(R"("width": 100, "height": 100, "color": "#00ff00", "src": )" + quoted(svg("black", true)));
    ASSERT_TRUE(shows(5, green));
    const QImage image = shot("image_svg_tint");
    // The point (3, 3) is outside the disc inscribed in the 100 px box.
    EXPECT_TRUE(sameColor(pixel(image, 5, 3, 3), background())) << "the corner outside the disc stays clear";
    // Another blend mode: modulate darkens the black disc's colour to black.
    change(5, R"({"color_blend_mode": "modulate"})");
    EXPECT_TRUE(shows(5, QColor(0, 0, 0)));
}

TEST_F(ImageTest, ASourceThatCannotBeUsedShowsItsErrorAndThePageGoesOn) {
    struct Case {
        const char* name;
        std::optional<Value> src;  // none: nil
        bool withErrorContent;
        // For SVG bytes, logged is also null, but that case is checked against the base64 message
        // instead.
        const char* logged;        // the error element's build line; null when the error content shows
    };
    const std::vector<Case> cases = {
        {"404 with error content", Value(http.url("/app/missing.png").toStdString()), true, nullptr},
        {"404", Value(http.url("/app/missing.png").toStdString()), false, "ErrorControl build: Error loading image"},
        {"missing file", Value(dir.filePath("gone.png").toStdString()), false, "ErrorControl build: Error loading image"},
        {"corrupt bytes", Value::bytes(std::vector<uint8_t>{1, 2, 3, 4, 5}), true, "ErrorControl build: Error decoding base64: "},
        {"invalid inline SVG with error content", Value(R"(<svg xmlns="http://www.w3.org/2000/svg"><rect)"), true, nullptr},
        {"invalid SVG bytes", Value::bytes(std::vector<uint8_t>{'<', 's', ' ', 'x', 'm', 'l', 'n', 's', '=', '"'}), false,
         nullptr},
        {"nil", std::nullopt, false, "ErrorControl build: Image must have \"src\" specified."},
        {"empty text", Value(""), false, "ErrorControl build: A valid src value must be specified."},
        {"a number", Value(int64_t(5)), false, "ErrorControl build: Error decoding src"},
    };
    http.serve("/app/red.png", png(red));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const std::string errorContent =
            c.withErrorContent ? R"(, "error_content": {"_c": "Container", "_i": 7, "width": 20, "height": 20, "bgcolor": "#0000ff"})"
                               : "";
        // Image 6 always loads the served red picture and proves the page still draws; image 5
        // starts at "x.png" and gets its real source through set().
        showInView(R"([{"_c": "Image", "_i": 5, "width": 40, "height": 40, "src": "x.png")" + errorContent +
                   R"(}, {"_c": "Image", "_i": 6, "width": 40, "height": 40, "fit": "fill", "src": ")" +
                   http.url("/app/red.png").toStdString() + R"("}])");
        set(5, "src", c.src.value_or(Value()));
        ASSERT_TRUE(shows(6, red)) << "the picture beside it";
        if (c.logged) {
            EXPECT_TRUE(runUntil([&] { return log.has(c.logged); }, std::chrono::seconds(3)));
            // When an error line is logged, the error content is either never built or not
            // visible, even in the corrupt bytes case that provides one.
            EXPECT_FALSE(host(7) && host(7)->item()->isVisible());
        } else if (c.withErrorContent) {
            ASSERT_TRUE(runUntil([&] { return host(7) != nullptr; }, std::chrono::seconds(3)));
            EXPECT_TRUE(shows(7, blue));
        } else {
            // Bytes are never replaced: an SVG that fails to parse is the base64 error.
            EXPECT_TRUE(runUntil([&] { return log.has("ErrorControl build: Error decoding base64: "); }, std::chrono::seconds(3)));
        }
    }
}

// The three bytes fail as base64, and element 7 is never even created.
TEST_F(ImageTest, BytesAreNeverReplacedByTheErrorContent) {
    LogCapture log;
    showImage(R"("width": 40, "height": 40, "src": "x.png", "error_content": {"_c": "Container", "_i": 7, "width": 20, "height": 20, "bgcolor": "#0000ff"})");
    set(5, "src", Value::bytes(std::vector<uint8_t>{9, 9, 9}));
    ASSERT_TRUE(runUntil([&] { return log.has("ErrorControl build: Error decoding base64: "); }, std::chrono::seconds(3)));
    EXPECT_EQ(host(7), nullptr);
}

TEST_F(ImageTest, TwoSvgPathsDifferingOnlyInCaseShareOneCacheEntry) {
    // Two files here, whose names this platform tells apart: the second is
    // read through the entry the first made.
    const QString path = file("Logo.svg", svg("red"));
    // The second file's blue never shows: both images read the red picture through one cache
    // entry.
    const QString upper = file("LOGO.SVG", svg("blue"));
    FilePictureCache& cache = FilePictureCache::instance();
    const size_t before = cache.size();
    showInView(R"([{"_c": "Image", "_i": 5, "width": 30, "height": 30, "src": )" + quoted(path.toUtf8()) +
               R"(}, {"_c": "Image", "_i": 6, "width": 30, "height": 30, "src": )" + quoted(upper.toUtf8()) + "}]");
    EXPECT_TRUE(shows(5, red));
    EXPECT_TRUE(shows(6, red));
    // Only one entry is added for the two paths.
    EXPECT_EQ(cache.size(), before + 1);
    EXPECT_EQ(cache.get(path), cache.get(upper));
}

TEST(FilePictureCacheTest, TheLeastRecentlyUsedEntryGoesWhenFull) {
    // The cache holds two entries. A lookup in upper case hits a's entry and makes it the most
    // recent, so adding c evicts b.
    FilePictureCache cache(2);
    const auto a = cache.get("/pictures/a.svg");
    cache.get("/pictures/b.svg");
    EXPECT_EQ(cache.get("/PICTURES/A.SVG"), a) << "a looked up again: b is now the oldest";
    cache.get("/pictures/c.svg");
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_TRUE(cache.contains("/pictures/a.svg"));
    EXPECT_FALSE(cache.contains("/pictures/b.svg"));
    // keyOf resolves ".." and lower-cases the path, and it makes relative paths absolute against
    // the working directory before lower-casing.
    EXPECT_EQ(FilePictureCache::keyOf("/pictures/x/../A.svg"), "/pictures/a.svg");
    EXPECT_EQ(FilePictureCache::keyOf("rel/B.svg"), QFileInfo("rel/b.svg").absoluteFilePath().toLower());
}

TEST_F(ImageTest, FitPlacesThePictureInItsBox) {
    // A red picture twice as wide as high in a 100 × 100 box on the background.
    struct Case {
        const char* fit;
        QColor top;     // at (50, 10)
        QColor middle;  // at (50, 50)
        QColor left;    // at (2, 50)
    };
    const QColor white = background();
    // The picture is 40 × 20 in a 100 × 100 box. With contain and fitWidth it becomes 100 × 50
    // over rows 25 to 75, so the top point at y 10 shows background. With cover and fitHeight it
    // becomes 200 × 100 and covers the whole box. With none and scaleDown it stays 40 × 20 over x
    // 30 to 70 and y 40 to 60, so only the middle point is red.
    const std::vector<Case> cases = {
        {"fill", red, red, red},
        {"contain", white, red, red},
        {"cover", red, red, red},
        {"fitHeight", red, red, red},
        {"fitWidth", white, red, red},
        {"none", white, red, white},       // 40 × 20, centred, as it is
        {"scaleDown", white, red, white},  // already smaller
    };
    showImage(R"("width": 100, "height": 100, "src": "x.png")");
    set(5, "src", Value(png(red, QSize(40, 20)).toBase64().toStdString()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fit);
        change(5, std::string(R"({"fit": ")") + c.fit + R"("})");
        // The test waits until the middle is red after each change of fit, before sampling.
        ASSERT_TRUE(shows(5, red));
        const QImage image = grab();
        EXPECT_TRUE(sameColor(pixel(image, 5, 50, 10), c.top));
        EXPECT_TRUE(sameColor(pixel(image, 5, 50, 50), c.middle));
        EXPECT_TRUE(sameColor(pixel(image, 5, 2, 50), c.left));
    }
}

TEST_F(ImageTest, WithoutASizeThePictureTakesItsOwn) {
    showImage(R"("src": "x.png")");
    set(5, "src", Value(png(red, QSize(40, 20)).toBase64().toStdString()));
    // With no width or height, the box takes the picture's own 40 × 20.
    ASSERT_TRUE(runUntil([&] { return geometry(5).size() == QSizeF(40, 20); }, std::chrono::seconds(3)))
        << geometry(5).width() << "x" << geometry(5).height();
}

TEST_F(ImageTest, BorderRadiusClipsTheCorners) {
    showImage(R"("width": 100, "height": 100, "fit": "fill", "border_radius": 50, "src": "x.png")");
    set(5, "src", Value(png(red).toBase64().toStdString()));
    ASSERT_TRUE(shows(5, red));
    const QColor white = background();
    const QImage image = shot("image_border_radius");
    // A radius of 50 on a 100 px box makes a circle, so both corners fall outside it.
    EXPECT_TRUE(sameColor(pixel(image, 5, 4, 4), white));
    EXPECT_TRUE(sameColor(pixel(image, 5, 95, 95), white));
    EXPECT_TRUE(sameColor(pixel(image, 5, 50, 2), red)) << "the edge's middle stays";
}

TEST_F(ImageTest, RepeatTilesThePicture) {
    QImage half(20, 20, QImage::Format_ARGB32);
    half.fill(red);
    for (int y = 0; y < 20; ++y)
        for (int x = 10; x < 20; ++x) half.setPixelColor(x, y, blue);
    showImage(R"("width": 100, "height": 20, "fit": "none", "repeat": "repeatX", "src": "x.png")");
    set(5, "src", Value(pngOf(half).toBase64().toStdString()));
    ASSERT_TRUE(runUntil([&] { return sameColor(pixel(grab(), 5, 5, 10), red); }, std::chrono::seconds(3)));
    const QImage image = grab();
    // Centred at 40..60, tiled out to both edges: red then blue every 20.
    EXPECT_TRUE(sameColor(pixel(image, 5, 15, 10), blue));
    // The tiles start from the centred copy at 40: x 5 falls in red 0–10, x 15 in blue 10–20, x 85
    // in red 80–90 and x 95 in blue 90–100.
    EXPECT_TRUE(sameColor(pixel(image, 5, 85, 10), red));
    EXPECT_TRUE(sameColor(pixel(image, 5, 95, 10), blue));
}

// The fade: sampled while it runs, with the picture held back by the server
// until the test lets it go.
class ImageFadeTest : public ImageTest {
protected:
    // The shades of the image's middle seen over the time given.
    std::vector<QColor> watch(std::chrono::milliseconds time) {
        std::vector<QColor> seen;
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) seen.push_back(middle(grab(), 5));
        return seen;
    }
    static bool between(const QColor& c, const QColor& from, const QColor& to) {
        // A shade counts as mid-fade only when it is more than 20 away from both of its ends.
        return !sameColor(c, from, 20) && !sameColor(c, to, 20);
    }
};

TEST_F(ImageFadeTest, OnlyAFadeInShowsNothingUntilThePictureThenFadesItIn) {
    http.serve("/app/red.png", png(red));
    http.hold();
    showImage(R"("width": 100, "height": 100, "fit": "fill", "fade_in_animation": {"curve": "linear"}, "src": ")" +
              http.url("/app/red.png").toStdString() + R"(")");
    // Held by the server, the request has arrived but gets no answer, so nothing has loaded yet.
    ASSERT_TRUE(runUntil([&] { return http.requests("/app/red.png") == 1; }));
    const QColor white = background();
    EXPECT_TRUE(sameColor(middle(shot("image_fade_waiting"), 5), white));
    EXPECT_EQ(geometry(5).size(), QSizeF(100, 100)) << "the box keeps the picture's size meanwhile";
    http.release();
    ASSERT_TRUE(runUntil([&] { return !sameColor(middle(grab(), 5), white, 20); }, std::chrono::seconds(3)));
    const auto start = std::chrono::steady_clock::now();
    // Sampling starts as soon as the middle leaves white.
    const std::vector<QColor> seen = watch(std::chrono::milliseconds(120));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const QColor& c) { return between(c, white, red); }))
        << "part way through the 250 ms fade";
    ASSERT_TRUE(shows(5, red));
    // The fade took at least 100 ms from its first change to red.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

TEST_F(ImageFadeTest, ThePlaceholderShowsUntilThePictureCrossFadesOverIt) {
    http.serve("/app/red.png", png(red));
    http.hold();
    // Here the fade is given as a plain number of milliseconds instead of an object with a curve.
    showImage(R"("width": 100, "height": 100, "fit": "fill", "placeholder_fit": "fill", "placeholder_src": ")" +
              png(green).toBase64().toStdString() + R"(", "fade_in_animation": 300, "src": ")" +
              http.url("/app/red.png").toStdString() + R"(")");
    ASSERT_TRUE(shows(5, green));
    shot("image_fade_placeholder");
    http.release();
    ASSERT_TRUE(runUntil([&] { return !sameColor(middle(grab(), 5), green, 20); }, std::chrono::seconds(3)));
    const std::vector<QColor> seen = watch(std::chrono::milliseconds(150));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const QColor& c) { return between(c, green, red); }));
    EXPECT_TRUE(shows(5, red));
}

TEST_F(ImageTest, GaplessPlaybackKeepsTheOldPictureWhileTheNewOneLoads) {
    http.serve("/app/red.png", png(red));
    http.serve("/app/blue-1.png", png(blue));
    http.serve("/app/blue-0.png", png(blue));
    for (const bool gapless : {true, false}) {
        // A new address each round: the cache keeps what was fetched.
        const QByteArray next = gapless ? "/app/blue-1.png" : "/app/blue-0.png";
        SCOPED_TRACE(gapless ? "gapless" : "with a gap");
        showImage(std::string(R"("width": 50, "height": 50, "fit": "fill", "gapless_playback": )") +
                  (gapless ? "true" : "false") + R"(, "src": ")" + http.url("/app/red.png").toStdString() + R"(")");
        ASSERT_TRUE(shows(5, red));
        http.hold();
        change(5, R"({"src": ")" + http.url(next).toStdString() + R"("})");
        // Once the new request has reached the held server, gapless playback still shows the old
        // red, while without it the box already shows the background.
        ASSERT_TRUE(runUntil([&] { return http.requests(next) == 1; }));
        EXPECT_TRUE(sameColor(middle(grab(), 5), gapless ? red : background()));
        http.release();
        EXPECT_TRUE(shows(5, blue));
    }
}

}  // namespace
}  // namespace zuna::test
