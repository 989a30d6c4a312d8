// CircleAvatar: the disc, its content, its two pictures and their failures.
#include "image_fixture.h"

namespace zuna::test {
namespace {

const QColor red(255, 0, 0), blue(0, 0, 255);

class CircleAvatarTest : public ImageFixture {
protected:
    // The background is sampled 5 px in from the window's bottom right corner, where no control is
    // drawn in these layouts.
    QColor background() { return grab().pixelColor(window->width() - 5, window->height() - 5); }
};

TEST_F(CircleAvatarTest, ADiscOfTheThemeColourWithTheContentInTheMiddle) {
    showInView(R"([{"_c": "CircleAvatar", "_i": 5, "content": "AB"},
                   {"_c": "CircleAvatar", "_i": 6, "radius": 30, "bgcolor": "#0000ff", "color": "#ffffff",
                    "content": {"_c": "Text", "_i": 7, "value": "CD"}}])");
    EXPECT_EQ(geometry(5).size(), QSizeF(40, 40)) << "radius 20 by default";
    EXPECT_EQ(geometry(6).size(), QSizeF(60, 60));
    const QImage image = shot("circle_avatar_content");
    // The point (20, 3) is near the top of the default 40 px disc and inside it, while (2, 2) lies
    // in the square's corner outside the circle.
    EXPECT_TRUE(sameColor(pixel(image, 5, 20, 3), role(5, ColorRole::PrimaryContainer)));
    EXPECT_TRUE(sameColor(pixel(image, 5, 2, 2), background())) << "outside the circle";
    EXPECT_TRUE(sameColor(pixel(image, 6, 30, 3), blue));
    // Content given as a control is laid out so that its centre lies inside the disc and on the
    // disc's vertical middle.
    EXPECT_TRUE(geometry(6).contains(geometry(7).center())) << "the control content is centred";
    EXPECT_NEAR(geometry(7).center().x(), geometry(6).center().x(), 1);
}

TEST_F(CircleAvatarTest, MinAndMaxRadiusBoundTheDisc) {
    showInView(R"([{"_c": "CircleAvatar", "_i": 5, "min_radius": 10, "max_radius": 50},
                   {"_c": "Row", "_i": 4, "controls": [{"_c": "CircleAvatar", "_i": 6, "min_radius": 10}]}])");
    // Alone in the view, the disc takes its max_radius of 50, so 100 by 100. Inside a Row it is
    // unbounded and falls to min_radius 10, so 20 by 20.
    EXPECT_EQ(geometry(5).size(), QSizeF(100, 100)) << "as large as allowed";
    EXPECT_EQ(geometry(6).size(), QSizeF(20, 20)) << "unbounded: the least";
}

TEST_F(CircleAvatarTest, TheBackgroundPictureFillsTheDiscAndTheForegroundOneCoversTheContent) {
    showInView(R"([{"_c": "CircleAvatar", "_i": 5, "radius": 40, "content": "AB", "background_image_src": ")" +
               png(red).toBase64().toStdString() + R"("},
                   {"_c": "CircleAvatar", "_i": 6, "radius": 40, "content": "AB", "foreground_image_src": ")" +
               png(blue).toBase64().toStdString() + R"("}])");
    // The background is checked at (40, 4), near the top edge of the 80 px disc, and the
    // foreground at the centre, where it covers the "AB" text.
    ASSERT_TRUE(runUntil([&] { return sameColor(pixel(grab(), 5, 40, 4), red); }, std::chrono::seconds(3)));
    ASSERT_TRUE(runUntil([&] { return sameColor(pixel(grab(), 6, 40, 40), blue); }, std::chrono::seconds(3)));
    const QImage image = shot("circle_avatar_pictures");
    // The corner at (4, 4) lies outside the circle, so both pictures are cut to the disc there.
    EXPECT_TRUE(sameColor(pixel(image, 5, 4, 4), background())) << "clipped to the circle";
    EXPECT_TRUE(sameColor(pixel(image, 6, 4, 4), background()));
}

TEST_F(CircleAvatarTest, APictureThatFailsIsReportedByWhichItIs) {
    struct Case {
        const char* name;
        std::string props;
        std::vector<std::string> events;
    };
    // This address is served by nothing, so fetching it fails.
    const std::string missing = http.url("/missing.png").toStdString();
    const std::vector<Case> cases = {
        {"foreground 404", R"("foreground_image_src": ")" + missing + R"(")", {"image_error=foreground"}},
        {"background not a picture", R"("background_image_src": "bm90IGEgcGljdHVyZQ")", {"image_error=background"}},
        {"both", R"("foreground_image_src": ")" + missing + R"(", "background_image_src": 5)",
         {"image_error=background", "image_error=foreground"}},
        {"none set", R"("content": "AB")", {}},
    };
    // Each case gets a new id, so traffic left over from earlier avatars is never counted.
    int64_t id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showInView(R"([{"_c": "CircleAvatar", "_i": )" + std::to_string(id) + R"(, "on_image_error": true, )" + c.props + "}]");
        // For the case with no expected events the condition is never true, so that case waits out
        // the full three seconds.
        runUntil([&] { return sent->traffic(id).size() >= c.events.size() && !c.events.empty(); }, std::chrono::seconds(3));
        // The extra 100 ms catches any report that arrives after the expected ones.
        runFor(std::chrono::milliseconds(100));
        std::vector<std::string> seen = sent->traffic(id);
        // The two failures in the "both" case can arrive in either order, so the list is sorted
        // before comparing.
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, c.events);
        // A rebuild reports nothing again.
        change(id, R"({"bgcolor": "#00ff00"})");
        runFor(std::chrono::milliseconds(100));
        EXPECT_EQ(sent->traffic(id).size(), c.events.size());
        ++id;
    }
}

}  // namespace
}  // namespace zuna::test
