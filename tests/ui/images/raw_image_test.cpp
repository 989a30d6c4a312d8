// RawImage: frames streamed on a multiplexed data channel of the session,
// applied in order and acknowledged one by one; what happens while hidden
// and when the control goes.
#include <QtEndian>

#include "frames_channel.h"
#include "image_fixture.h"

namespace zuna::test {
namespace {

// Feeds RawImage frames straight into the session's channel callback and checks the
// acknowledgements and pixels that follow. SetUp installs a channel builder that keeps the packet
// callback in incoming and gives the FramesChannel the sent log and the frames record. feed wraps
// a payload for a channel id and calls that callback. Each message starts with an opcode byte: 1
// before encoded image bytes, 4 before a little-endian width and height and RGBA pixels, and 3 to
// clear. showRawImage must run first, as it yields the channel id that the image opened.
const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
// Every frame, good or bad, is answered on its channel with this one byte; acknowledged counts
// copies of it.
const QByteArray kAck(1, char(0xFF));

// Layout: opcode 4, 8 bytes of size, then width*height pixels of 4 bytes each; rgba(2, 2, c) is 1
// + 8 + 16 = 25 bytes.
QByteArray rgba(int width, int height, const QColor& color) {
    QByteArray message(1, 4);
    QByteArray size(8, 0);
    qToLittleEndian<uint32_t>(uint32_t(width), size.data());
    qToLittleEndian<uint32_t>(uint32_t(height), size.data() + 4);
    message += size;
    for (int i = 0; i < width * height; ++i) {
        message += char(color.red()), message += char(color.green()), message += char(color.blue()), message += char(255);
    }
    return message;
}

QByteArray encoded(const QByteArray& bytes) {
    return QByteArray(1, 1) + bytes;
}

class RawImageTest : public BoxFixture {
protected:
    void SetUp() override {
        ZunaBackendOptions options;
        options.pageUri = QStringLiteral("test:");
        // The callback is kept so the test can inject packets as if they came from the program.
        options.channelBuilder = [this](auto, auto onPacket) {
            incoming = onPacket;
            return std::make_unique<FramesChannel>(sent, frames, std::move(onPacket));
        };
        open(std::move(options));
    }
    // RawImage 5 in a 100 × 100 box; waits for its channel.
    uint32_t showRawImage(const std::string& props = R"("fit": "fill")") {
        showInView(R"([{"_c": "Container", "_i": 4, "width": 100, "height": 100, "content": {"_c": "RawImage", "_i": 5, )" +
                   props + "}}]");
        // Showing the image should open exactly one data channel, named "frames"; its id is where
        // frames must be addressed.
        const auto opened = sent->eventsOf(5, "data_channel_open");
        EXPECT_EQ(opened.size(), 1u);
        // Returning 0 lets callers stop on ASSERT_NE instead of reading a missing entry.
        if (opened.empty()) return 0;
        EXPECT_EQ(opened[0].map().find("channel_name")->text(), "frames");
        return uint32_t(opened[0].map().find("channel_id")->asInt());
    }
    void feed(uint32_t channel, const QByteArray& payload) { incoming(FramesChannel::frame(channel, payload)); }
    // Waits for the acknowledgements to reach the count.
    bool acknowledged(uint32_t channel, int count) {
        // Polls up to three seconds for at least count acknowledgements, then requires exactly
        // count, so an extra acknowledgement fails too.
        return runUntil([&] { return frames->count(channel, kAck) >= count; }, std::chrono::seconds(3)) &&
               frames->count(channel, kAck) == count;
    }
    QColor middle() { return grab().pixelColor(geometry(4).center().toPoint()); }
    QColor background() { return grab().pixelColor(window->width() - 5, window->height() - 5); }

    std::shared_ptr<SentFrames> frames = std::make_shared<SentFrames>();
    ZunaBackendChannel::OnPacket incoming;
};

TEST_F(RawImageTest, EveryFrameIsAppliedAndAcknowledged) {
    LogCapture log;
    const uint32_t channel = showRawImage();
    ASSERT_NE(channel, 0u);
    struct Case {
        const char* name;
        QByteArray message;
        std::optional<QColor> shown;  // none: the background
        const char* logged;
    };
    // Rejected frames keep the previous picture, green. In the logs, the short frame has 25 - 1 -
    // 9 = 15 pixel bytes where 16 are needed, and the 3-byte frame leaves 3 - 9 = -6 with its size
    // read as 0 by 0. Width 0 is refused even though 0 equals 0*2*4.
    const std::vector<Case> cases = {
        {"PNG", encoded(ImageFixture::png(red)), red, nullptr},
        {"raw RGBA", rgba(4, 4, green), green, nullptr},
        {"a raw frame one byte short", rgba(2, 2, blue).chopped(1), green, "RawImage: bad raw frame 15 != 2*2*4"},
        {"a raw frame of width 0", rgba(0, 2, blue), green, "RawImage: bad raw frame 0 != 0*2*4"},
        {"a raw frame without its size", QByteArray("\x04\x01\x02", 3), green, "RawImage: bad raw frame -6 != 0*0*4"},
        {"bytes no codec reads", encoded("not a picture"), green, "RawImage: decode failed (13 bytes): "},
        {"an empty picture", QByteArray(1, 1), green, "RawImage: skipping empty image bytes"},
        {"an unknown opcode", QByteArray("\x07\x01", 2), green, "RawImage: unknown data-channel opcode 0x7"},
        {"JPEG", encoded([] {
             QByteArray jpeg;
             QBuffer buffer(&jpeg);
             buffer.open(QIODevice::WriteOnly);
             QImage image(8, 8, QImage::Format_RGB32);
             image.fill(blue);
             image.save(&buffer, "JPEG", 100);
             return jpeg;
         }()),
         blue, nullptr},
        {"clear", QByteArray(1, 3), std::nullopt, nullptr},
    };
    // Every case, even a rejected one, adds one acknowledgement, so the expected total grows by
    // one per frame.
    int acks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per case so that a matched log line belongs to that frame.
        log.clear();
        feed(channel, c.message);
        EXPECT_TRUE(acknowledged(channel, ++acks));
        // No colour marks the clear case, whose expected pixel is the background.
        const QColor expected = c.shown.value_or(background());
        EXPECT_TRUE(runUntil([&] { return sameColor(middle(), expected, 8); }, std::chrono::seconds(2))) << middle().name().toStdString();
        if (c.logged) EXPECT_TRUE(log.has(c.logged));
    }
    // Frames change only the picture, so no control build is logged for them.
    EXPECT_FALSE(log.has("RawImage build")) << "no build lines for frames";
}

TEST_F(RawImageTest, FramesAreAppliedInTheOrderTheyCame) {
    const uint32_t channel = showRawImage();
    // A burst, as from a program that does not wait: a slow decode first,
    // raw frames after it; the last one sent is the one left shown.
    QImage big(1200, 900, QImage::Format_RGB32);
    // A 1200 × 900 PNG takes longer to decode than the 4 × 4 raw frames queued behind it, yet it
    // must still be applied first.
    big.fill(red);
    feed(channel, encoded(pngOf(big)));
    // i = 0 is blue and i = 19 is green; with the big frame and the final green one that makes 22
    // frames, so 22 acknowledgements.
    for (int i = 0; i < 20; ++i) feed(channel, rgba(4, 4, i % 2 ? green : blue));
    feed(channel, rgba(4, 4, green));
    ASSERT_TRUE(acknowledged(channel, 22)) << "one acknowledgement per frame, none dropped";
    EXPECT_TRUE(sameColor(middle(), green, 8));
}

TEST_F(RawImageTest, WithoutASizeTheFrameGivesItsOwnScaledByScale) {
    // Neither image has a width or height, so each takes its frame's size; a scale of 2.0 halves
    // it, turning 40 × 20 into 20 × 10.
    showInView(R"([{"_c": "RawImage", "_i": 5}, {"_c": "RawImage", "_i": 6, "scale": 2.0, "_internals": {"skip_properties": ["scale"]}}])");
    for (int64_t id : {5, 6}) {
        const uint32_t channel = uint32_t(sent->eventsOf(id, "data_channel_open").at(0).map().find("channel_id")->asInt());
        feed(channel, rgba(40, 20, red));
    }
    ASSERT_TRUE(runUntil([&] { return geometry(5).size() == QSizeF(40, 20); }, std::chrono::seconds(2)));
    EXPECT_TRUE(runUntil([&] { return geometry(6).size() == QSizeF(20, 10); }, std::chrono::seconds(2)))
        << geometry(6).width() << "x" << geometry(6).height();
    // The two images get consecutive channel ids.
    EXPECT_EQ(sent->eventsOf(5, "data_channel_open").at(0).map().find("channel_id")->asInt() + 1,
              sent->eventsOf(6, "data_channel_open").at(0).map().find("channel_id")->asInt())
        << "each control its own channel";
}

TEST_F(RawImageTest, WhileHiddenAFrameIsKeptAndAcknowledgedThenShownWithoutASecondAcknowledgement) {
    const uint32_t channel = showRawImage();
    feed(channel, rgba(4, 4, red));
    ASSERT_TRUE(acknowledged(channel, 1));
    // While hidden, the image still acknowledges each frame at once and keeps only the latest.
    change(5, R"({"visible": false})");
    feed(channel, rgba(4, 4, blue));
    feed(channel, rgba(4, 4, green));
    EXPECT_TRUE(acknowledged(channel, 3)) << "acknowledged at once";
    change(5, R"({"visible": true})");
    EXPECT_TRUE(runUntil([&] { return sameColor(middle(), green, 8); }, std::chrono::seconds(2)))
        << "the last frame kept while hidden";
    // Leaves time for any late acknowledgement; showing the kept frame must not send one.
    runFor(std::chrono::milliseconds(100));
    EXPECT_EQ(frames->count(channel, kAck), 3);
    EXPECT_EQ(sent->eventsOf(5, "data_channel_open").size(), 1u) << "the same channel throughout";
}

TEST_F(RawImageTest, TheChannelClosesWhenTheControlGoes) {
    const uint32_t channel = showRawImage();
    feed(channel, rgba(4, 4, red));
    ASSERT_TRUE(acknowledged(channel, 1));
    // Replacing the view's controls removes the image, which closes its channel.
    showInView(R"([{"_c": "Container", "_i": 8, "width": 10, "height": 10}])");
    runFor(std::chrono::milliseconds(50));
    // A frame on the closed channel must go unanswered, leaving the count at 1.
    feed(channel, rgba(4, 4, blue));
    runFor(std::chrono::milliseconds(100));
    EXPECT_EQ(frames->count(channel, kAck), 1) << "a frame for a closed channel is dropped";
}

}  // namespace
}  // namespace zuna::test
