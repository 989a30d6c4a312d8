// A Container's decoration image from the network: fetched from a real
// server on the loopback interface, shown once it has arrived, kept per URL.
#include "box_fixture.h"
#include "controls/paint/image_cache.h"
#include "support/log_capture.h"
#include "support/loopback_http.h"

namespace zuna::test {
namespace {

// White is every box's own background, and red is the served image, so a box's centre tells
// whether its image is showing.
const QColor red(255, 0, 0), white(255, 255, 255);

// Encodes an 8 × 8 image of one colour as PNG bytes; at four bytes a pixel such an image takes 256
// bytes, which the cache test's budget is built on.
QByteArray png(const QColor& color) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    return pngOf(image);
}

class NetworkImageTest : public BoxFixture {
protected:
    void SetUp() override {
        // Only red.png is served; the missing-image test relies on an unserved path such as
        // /app/missing.png failing with HTTP 404.
        http.serve("/app/red.png", png(red));
        // The page itself comes from the server, so that relative sources resolve against it.
        ZunaBackendOptions options;
        options.pageUri = http.url("/app/");
        // Every packet the backend sends is recorded into sent; the builder's first argument is
        // ignored.
        options.channelBuilder = [sent = sent](auto, auto onPacket) {
            return std::make_unique<RecordingChannel>(sent, std::move(onPacket));
        };
        open(std::move(options));
    }
    // Containers 5, 6, ... with the image sources in order.
    void showImages(const std::vector<std::string>& sources) {
        std::string controls;
        // Ids start at 5 on every call, so a later call puts its first source on id 5 again.
        int id = 5;
        for (const std::string& src : sources) {
            // The separator goes before every entry but the first, giving a valid JSON list.
            controls += (controls.empty() ? "" : ", ") + std::string(R"({"_c": "Container", "_i": )") +
                        std::to_string(id++) + R"(, "width": 100, "height": 50, "bgcolor": "#ffffff",
                "image": {"src": ")" + src + R"(", "fit": "fill"}})";
        }
        showInView("[" + controls + "]");
    }
    // With "fit": "fill" the image covers the whole box, so the centre pixel is red once the image
    // is shown and the white bgcolor before that.
    QColor middle(const QImage& image, int64_t id) const { return image.pixelColor(geometry(id).center().toPoint()); }

    LoopbackHttp http;
};

TEST_F(NetworkImageTest, TheImageShowsOnceItHasArrived) {
    // A held server receives the request but does not answer until release, so the waiting state
    // can be photographed.
    http.hold();
    showImages({http.url("/app/red.png").toStdString()});
    // Waiting for the request to arrive first means the white that follows is the box waiting for
    // the image, not a box that never asked.
    ASSERT_TRUE(runUntil([&] { return http.requests("/app/red.png") == 1; }));
    EXPECT_TRUE(sameColor(middle(shot("network_image_waiting"), 5), white));
    http.release();
    EXPECT_TRUE(runUntil([&] { return sameColor(middle(grab(), 5), red); }, std::chrono::seconds(3)));
    shot("network_image_arrived");
}

TEST_F(NetworkImageTest, OneUrlIsFetchedOnceForEveryBoxThatShowsIt) {
    http.hold();
    // A relative source is the same address under the page's.
    showImages({http.url("/app/red.png").toStdString(), "red.png"});
    // Exactly one request: "red.png" resolves under the page's /app/ to the same URL, and the
    // second box joins the fetch already under way.
    ASSERT_TRUE(runUntil([&] { return http.requests("/app/red.png") == 1; }));
    http.release();
    ASSERT_TRUE(runUntil([&] {
        const QImage shown = grab();
        return sameColor(middle(shown, 5), red) && sameColor(middle(shown, 6), red);
    }, std::chrono::seconds(3)));
    // A box built later finds it kept.
    showImages({"red.png", "red.png", http.url("/app/red.png").toStdString()});
    // Id 7 is the absolute source; it is red without waiting, because the cache already holds the
    // image.
    EXPECT_TRUE(sameColor(middle(grab(), 7), red));
    EXPECT_EQ(http.requests("/app/red.png"), 1);
}

TEST_F(NetworkImageTest, AMissingImageIsLoggedAndPaintsNothing) {
    LogCapture log;
    showImages({http.url("/app/missing.png").toStdString()});
    // No hold here, so the 404 arrives at once and the failure is logged.
    ASSERT_TRUE(runUntil([&] { return log.has("Error loading image"); }, std::chrono::seconds(3)));
    EXPECT_TRUE(log.has("HTTP 404"));
    // The failed image leaves the box's white background.
    EXPECT_TRUE(sameColor(middle(shot("network_image_missing"), 5), white));
}

// The cache on its own: what it keeps within its budget, and who it calls.
TEST(ImageCacheTest, TheLeastRecentlyUsedImageGoesOnceTheBudgetIsFull) {
    LoopbackHttp http;
    http.serve("/a.png", png(red));
    http.serve("/b.png", png(white));
    // Room for one 8 × 8 image only.
    ImageCache cache(8 * 8 * 4);
    QObject receiver;
    auto fetch = [&](const char* path) {
        QImage got;
        bool done = false;
        // receiver scopes the callback; the lambda copies the image out and flags completion.
        cache.fetch(http.url(path), &receiver, [&](const QImage& image) {
            got = image;
            done = true;
        });
        EXPECT_TRUE(runUntil([&] { return done; }, std::chrono::seconds(3)));
        return got;
    };
    EXPECT_EQ(fetch("/a.png").pixelColor(0, 0), red);
    // The second fetch of /a.png is answered from the cache, so the request count stays at 1.
    EXPECT_EQ(fetch("/a.png").pixelColor(0, 0), red);
    EXPECT_EQ(http.requests("/a.png"), 1);
    // Adding /b.png makes 512 bytes against a 256-byte budget, so /a.png, the least recently used,
    // is evicted.
    EXPECT_EQ(fetch("/b.png").pixelColor(0, 0), white);
    EXPECT_EQ(fetch("/a.png").pixelColor(0, 0), red);
    EXPECT_EQ(http.requests("/a.png"), 2) << "pushed out by the second image";
}

TEST(ImageCacheTest, AReceiverGoneBeforeTheImageArrivesIsNotCalled) {
    LoopbackHttp http;
    http.serve("/a.png", png(red));
    http.hold();
    ImageCache cache;
    int calls = 0;
    auto receiver = std::make_unique<QObject>();
    cache.fetch(http.url("/a.png"), receiver.get(), [&](const QImage&) { ++calls; });
    QObject stays;
    // A second receiver for the same URL, held in flight, shares the one request checked below.
    cache.fetch(http.url("/a.png"), &stays, [&](const QImage&) { calls += 10; });
    ASSERT_TRUE(runUntil([&] { return http.requests("/a.png") == 1; }));
    receiver.reset();
    http.release();
    ASSERT_TRUE(runUntil([&] { return calls != 0; }, std::chrono::seconds(3)));
    // 10 and not 11: only the receiver that is still alive gets its callback.
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace zuna::test
