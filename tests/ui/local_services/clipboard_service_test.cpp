// The "Clipboard" service on the display's real clipboard: what it puts
// there another X client (xclip) reads, and what that client puts there the
// service reads.

#include "services/clipboard/clipboard_service.h"

#include <QBuffer>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include "service_fixture.h"
#include "services/clipboard/qt_clipboard.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

class ClipboardServiceTest : public ServiceFixture {
protected:
    void SetUp() override {
        // Each test gets a new control and a service on QtClipboard, so `set` and `get` reach the
        // display's real clipboard; `init` runs only after the service holds its control.
        control = makeControl("Clipboard");
        service = std::make_unique<ClipboardService>(control, std::make_shared<QtClipboard>());
        service->init();
    }
    // Disposing at teardown lets the service drop its clipboard hooks before the next test builds
    // another one on a new control.
    void TearDown() override { service->dispose(); }

    // What another program reads from the clipboard as that type. The
    // clipboard is served from this process's loop, so it runs meanwhile.
    static QByteArray readElsewhere(const QString& type) {
        QProcess xclip;
        xclip.start("xclip", {"-selection", "clipboard", "-t", type, "-o"});
        // The wait spins the event loop instead of blocking. xclip's read waits for this process
        // to answer, so a blocking wait would hold up the very loop that answers.
        runUntil([&] { return xclip.state() == QProcess::NotRunning; });
        return xclip.readAllStandardOutput();
    }
    // Another program owns the clipboard with this content while this lives.
    struct Offer {
        // Deleter for an offer. Killing xclip ends its hold on the clipboard, and waiting for it
        // to finish means the process is gone before the QProcess is deleted.
        void operator()(QProcess* xclip) const {
            xclip->kill();
            xclip->waitForFinished();
            delete xclip;
        }
    };
    static std::unique_ptr<QProcess, Offer> offerElsewhere(const QString& type,
                                                           const QByteArray& data) {
        std::unique_ptr<QProcess, Offer> xclip(new QProcess);
        // With `-quiet`, xclip stays in the foreground, serving the selection until killed.
        // Closing its input below tells it the data is complete.
        xclip->start("xclip", {"-selection", "clipboard", "-t", type, "-i", "-quiet"});
        xclip->waitForStarted();
        xclip->write(data);
        xclip->closeWriteChannel();
        // The 300 ms pause gives xclip time to read its input and take the clipboard before the
        // test asks the service.
        runFor(std::chrono::milliseconds(300));
        return xclip;
    }
    static QByteArray png(QColor colour) {
        // The image is 7×5 and filled with one colour, so any pixel read back, such as (0,0) or
        // (3,3), shows that colour.
        QImage image(7, 5, QImage::Format_ARGB32);
        image.fill(colour);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    static Value bytesValue(const QByteArray& data) {
        return Value::bytes(
            {reinterpret_cast<const uint8_t*>(data.constData()), size_t(data.size())});
    }
    // Decodes the bytes of a `get_image` reply. Converting to ARGB32 lets two images compare by
    // pixels, whatever format each was decoded into.
    static QImage imageOf(const Value& bytes) {
        return QImage::fromData(QByteArray(reinterpret_cast<const char*>(bytes.byteData().data()),
                                           qsizetype(bytes.byteData().size())))
            .convertToFormat(QImage::Format_ARGB32);
    }

    ControlPtr control;
    std::unique_ptr<ClipboardService> service;
};

TEST_F(ClipboardServiceTest, TextGoesBothWays) {
    LogCapture log;
    // A successful `set` answers nil, and the log shows the call with its argument.
    EXPECT_TRUE(call(control, "set", args({{"data", "Total: 12,50 €"}})).isNil());
    EXPECT_EQ(readElsewhere("UTF8_STRING"), QByteArray("Total: 12,50 €"));
    EXPECT_TRUE(log.hasLine("ClipboardService.set({data: Total: 12,50 €})"));

    // `owner` keeps xclip holding the clipboard until the test ends, so `get` reads what the other
    // program offered.
    const auto owner = offerElsewhere("UTF8_STRING", "from another program");
    EXPECT_EQ(call(control, "get"), Value("from another program"));
}

TEST_F(ClipboardServiceTest, ImagesGoBothWays) {
    const QByteArray red = png(Qt::red);
    EXPECT_TRUE(call(control, "set_image", args({{"data", bytesValue(red)}})).isNil());
    // Both sides are decoded and compared as pixels, so the PNG may be re-encoded on the way and
    // still match.
    EXPECT_EQ(QImage::fromData(readElsewhere("image/png")).convertToFormat(QImage::Format_ARGB32),
              QImage::fromData(red).convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(imageOf(call(control, "get_image")),
              QImage::fromData(red).convertToFormat(QImage::Format_ARGB32));

    // The bytes may come as a list of integers too.
    const QByteArray blue = png(Qt::blue);
    List numbers;
    for (char c : blue)
        numbers.emplace_back(int(uint8_t(c)));
    EXPECT_TRUE(call(control, "set_image", args({{"data", Value(numbers)}})).isNil());
    EXPECT_EQ(imageOf(call(control, "get_image")).pixelColor(0, 0), QColor(Qt::blue));

    const QByteArray green = png(Qt::green);
    const auto owner = offerElsewhere("image/png", green);
    EXPECT_EQ(imageOf(call(control, "get_image")).pixelColor(3, 3), QColor(Qt::green));
}

TEST_F(ClipboardServiceTest, FileListsGoBothWays) {
    QTemporaryDir folder;
    const std::string a = folder.filePath("receipt 1.pdf").toStdString();
    const std::string b = folder.filePath("prices.csv").toStdString();
    EXPECT_TRUE(call(control, "set_files", args({{"files", Value(List{a, b})}})).isNil());
    const QList<QByteArray> uris = readElsewhere("text/uri-list").trimmed().split('\n');
    ASSERT_EQ(uris.size(), 2);
    EXPECT_EQ(QUrl(QString::fromUtf8(uris[0].trimmed())).toLocalFile().toStdString(), a);
    EXPECT_EQ(call(control, "get_files"), Value(List{a, b}));

    const auto owner = offerElsewhere(
        "text/uri-list", QUrl::fromLocalFile(folder.filePath("x y.txt")).toEncoded() + "\r\n");
    EXPECT_EQ(call(control, "get_files"), Value(List{folder.filePath("x y.txt").toStdString()}));
}

TEST_F(ClipboardServiceTest, BadInputFailsTheCall) {
    EXPECT_EQ(call(control, "set_image", args({{"data", bytesValue("no picture")}})),
              Value("error: The data is not an image"));
    // The 300 is outside 0-255, so the whole list is refused with this message.
    EXPECT_EQ(call(control, "set_image", args({{"data", Value(List{1, 300})}})),
              Value("error: Image data must be bytes or a list of integers 0-255"));
    // An unknown method comes back as an error string in the reply rather than failing the test
    // process.
    EXPECT_EQ(call(control, "paste"), Value("error: Unknown Clipboard method: paste"));
}

}  // namespace
}  // namespace zuna::test
