// Figures of the picture controls in a real window (Xvfb when headless):
//   a RawImage fed 640 × 480 frames at 60 fps for 10 s, as raw RGBA and as
//   PNG: frames the client dropped (beyond what its acknowledgements let the
//   program send: must be none) and the UI thread's time per frame, p50 and
//   p99 (handling the frame plus the scene-graph sync that uploads it);
//   a page of 200 images from a loopback HTTP server: first frame, the time
//   until every picture is shown, and resident memory growth.
//
//   images_bench [--only frames|page]

#include <QBuffer>
#include <QCoreApplication>
#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSurfaceFormat>
#include <QtEndian>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <ctime>
#include <vector>

#include "controls/core/build_owner.h"
#include "controls/core/control_host.h"
#include "controls/images/image_building.h"
#include "controls/images/image_control.h"
#include "support/loopback_http.h"
#include "transport/packet.h"
#include "zuna_app.h"

using namespace zuna;

namespace {

// Builds a control in its wire form: the props map with the type stored under "_c" and the id
// under "_i".
Value control(const char* type, int64_t id, Map props) {
    props.set("_c", type);
    props.set("_i", id);
    return Value(std::move(props));
}

// Reads the VmRSS line of /proc/self/status, which is in kB; for example "VmRSS:   204800 kB"
// gives 204800 / 1024 = 200 MB. It returns 0 when the file cannot be opened or has no such line,
// so memory figures read 0 off Linux.
double residentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    }
    return 0;
}

// CPU time of the calling thread only, in milliseconds, so time spent waiting or in other threads
// is not counted.
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Nearest-rank percentile on a sorted copy, with the index rounded: for 600 values p=0.99 gives
// 0.99 × 599 + 0.5 = 593.51, so index 593, and p=0.5 gives index 300. An empty vector gives 0.
double percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5))];
}

// A program that exists only here: it answers the registration with the
// page, hands the client packets, and counts the acknowledgements on data
// channels.
class BenchChannel final : public ZunaBackendChannel {
public:
    // Shared by the channel and the benchmark: the channel writes opened and acknowledgements, and
    // the benchmark reads them and calls deliver to inject packets.
    struct Script {
        Map pagePatch;
        OnPacket deliver;
        std::vector<Value> opened;  // data_channel_open event data
        int acknowledgements = 0;
    };
    // The client's packet callback is stored in the shared script, so the benchmark can hand
    // packets to the client without holding the channel.
    BenchChannel(std::shared_ptr<Script> script, OnPacket onPacket) : script_(std::move(script)) {
        script_->deliver = std::move(onPacket);
    }
    QCoro::Task<void> connect() override { co_return; }
    void send(const QByteArray& packet) override {
        // A packet of exactly six bytes, starting 0x01 and ending 0xFF, is counted as one
        // acknowledgement and is never decoded.
        if (packet.size() == 6 && packet[0] == char(0x01) && packet[5] == char(0xFF)) {
            ++script_->acknowledgements;
            return;
        }
        const auto decoded =
            decodePacket(std::span(reinterpret_cast<const uint8_t*>(packet.constData()), size_t(packet.size())));
        const auto* message = std::get_if<Message>(&decoded);
        if (!message) return;
        // Of the control events, only data_channel_open is kept; frames() reads channel_id from
        // its data. All other events are dropped.
        if (message->action == MessageAction::controlEvent) {
            if (const Value* name = message->body.find("name"); name && name->text() == "data_channel_open")
                script_->opened.push_back(*message->body.find("data"));
            return;
        }
        // The registration is answered at once, inside send, with the page patch. Any other
        // message is ignored.
        if (message->action != MessageAction::registerClient) return;
        const Packet bytes = encodeMessagePacket(Message{
            MessageAction::registerClient, Map{{"session_id", "bench"}, {"page_patch", script_->pagePatch}, {"error", Value()}}});
        script_->deliver(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    }
    void disconnect() override {}
    bool isLocalConnection() const override { return true; }
    int defaultReconnectIntervalMs() const override { return 1000; }

private:
    std::shared_ptr<Script> script_;
};

struct Client {
    QQmlEngine engine;
    QQuickWindow window;
    std::shared_ptr<BenchChannel::Script> script = std::make_shared<BenchChannel::Script>();
    std::unique_ptr<ZunaApp> app;

    // The script is filled before the channel builder captures it, and the app is attached to the
    // window's content item before the window is shown.
    Client(Map pagePatch, QString pageUri) {
        script->pagePatch = std::move(pagePatch);
        window.resize(1280, 800);
        ZunaBackendOptions options;
        options.pageUri = std::move(pageUri);
        options.channelBuilder = [s = script](auto, auto onPacket) {
            return std::make_unique<BenchChannel>(s, std::move(onPacket));
        };
        app = std::make_unique<ZunaApp>(std::move(options), window.contentItem(), engine);
        window.show();
    }
    // Returns after the next frameSwapped or after 10 s, whichever comes first; a timeout is not
    // reported to the caller.
    void waitFrame() {
        bool swapped = false;
        auto c = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { swapped = true; });
        QElapsedTimer limit;
        limit.start();
        while (!swapped && limit.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        QObject::disconnect(c);
    }
    // Spins until the session stops loading. There is no time limit, so a registration that is
    // never answered hangs here.
    void waitRegistered() {
        while (app->session().isLoading()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
};

// Wraps the controls in a single View, id 3, at route "/".
Map viewOf(List controls) {
    return Map{{"views", Value(List{control("View", 3, Map{{"route", "/"}, {"controls", Value(std::move(controls))}})})}};
}

// A 9-byte header: first byte 4, then width and height as little-endian 32-bit values at offsets 1
// and 5, followed by the pixel bytes. A 640 × 480 RGBA frame comes to 9 + 1,228,800 bytes.
QByteArray rawFrame(const QImage& rgba) {
    QByteArray message(9, 4);
    qToLittleEndian<uint32_t>(uint32_t(rgba.width()), message.data() + 1);
    qToLittleEndian<uint32_t>(uint32_t(rgba.height()), message.data() + 5);
    message.append(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes());
    return message;
}

// A one-byte tag of 1 followed by the PNG-encoded image.
QByteArray pngFrame(const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QByteArray(1, 1) + png;
}

// A noisy picture, so that the encoded frames are of a realistic size.
QImage noise(int width, int height, quint32 seed) {
    QImage image(width, height, QImage::Format_RGBA8888);
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        // The OR sets the top byte of each 32-bit pixel word to 0xFF; only the low three bytes are
        // random.
        for (int x = 0; x < width; ++x) line[x] = random.generate() | 0xFF000000u;
    }
    return image;
}

// Order of steps: register, wait for the RawImage's data channel, build the frames, hook the sync
// timing, send at a fixed pace, then drain the acknowledgements.
void frames(const char* kind, bool png) {
    Client c(viewOf(List{control("RawImage", 5, Map{{"width", 640}, {"height", 480}, {"fit", "fill"}})}),
             QStringLiteral("bench:"));
    c.waitRegistered();
    while (c.script->opened.empty()) c.waitFrame();
    const uint32_t channel = uint32_t(c.script->opened[0].map().find("channel_id")->asInt());
    std::vector<QByteArray> payloads;
    // Four distinct frames (seeds 1–4) are sent in turn, so consecutive frames always differ.
    for (quint32 i = 0; i < 4; ++i) {
        const QImage image = noise(640, 480, i + 1);
        payloads.push_back(png ? pngFrame(image) : rawFrame(image));
    }
    auto packetOf = [channel](const QByteArray& payload) {
        // Byte 0x01, then the channel id as little-endian at offsets 1–4, then the payload.
        QByteArray packet(5, 0x01);
        qToLittleEndian<uint32_t>(channel, packet.data() + 1);
        return packet + payload;
    };
    std::vector<QByteArray> packets;
    for (const QByteArray& p : payloads) packets.push_back(packetOf(p));

    // The GUI thread waits while the render thread syncs (and uploads the frame).
    std::atomic<qint64> syncStart{0}, syncNs{0};
    QElapsedTimer clock;
    clock.start();
    // DirectConnection runs these lambdas on the render thread; this is why syncStart and syncNs
    // are atomics read from the GUI thread.
    QObject::connect(&c.window, &QQuickWindow::beforeSynchronizing, &c.window,
                     [&] { syncStart = clock.nsecsElapsed(); }, Qt::DirectConnection);
    QObject::connect(&c.window, &QQuickWindow::afterSynchronizing, &c.window,
                     [&] { syncNs += clock.nsecsElapsed() - syncStart; }, Qt::DirectConnection);

    // The program: one frame every 1/60 s while the previous one is
    // acknowledged; a frame not yet acknowledged holds it back (pacing).
    // Each frame's UI-thread time: its handling (CPU time of this thread, so
    // that other processes on a shared machine do not count) plus the sync
    // of the next frame drawn (the UI thread waits through it).
    const int total = 600;
    int sent = 0, heldBack = 0;
    std::vector<double> handling, uiPerFrame;
    std::vector<qint64> syncs;
    // On each swap, the sync time gathered since the previous swap is recorded, and the
    // accumulator is reset to zero.
    QObject::connect(&c.window, &QQuickWindow::frameSwapped, &c.window, [&] { syncs.push_back(syncNs.exchange(0)); });
    const qint64 start = clock.nsecsElapsed();
    const double period = 1e9 / 60.0;
    while (sent < total) {
        // Due times are fixed from start: frame 60 is due 1e9 ns after it. A late frame therefore
        // does not push back the frames after it.
        const qint64 due = start + qint64(sent * period);
        while (clock.nsecsElapsed() < due) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        // Fewer acknowledgements than frames sent means the previous frame is still pending. The
        // wait is counted once as held back, then the loop waits for the acknowledgement.
        if (c.script->acknowledgements < sent) {
            ++heldBack;
            while (c.script->acknowledgements < sent) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        }
        const size_t syncsBefore = syncs.size();
        const double t0 = threadCpuMs();
        // Frame n uses packet n % 4.
        c.script->deliver(packets[size_t(sent) % packets.size()]);
        const double handled = threadCpuMs() - t0;
        ++sent;
        // The sync that takes this frame to the screen.
        QElapsedTimer limit;
        limit.start();
        while (syncs.size() == syncsBefore && limit.elapsed() < 1000) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        handling.push_back(handled);
        uiPerFrame.push_back(handled + (syncs.size() > syncsBefore ? syncs.back() / 1e6 : 0));
    }
    QElapsedTimer drain;
    drain.start();
    while (c.script->acknowledgements < sent && drain.elapsed() < 5000) c.waitFrame();
    const double seconds = (clock.nsecsElapsed() - start) / 1e9;
    // The render loop chosen through QSG_RENDER_LOOP, or "default" when that variable is unset.
    const char* loop = qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP") ? "default" : qgetenv("QSG_RENDER_LOOP").constData();
    std::printf("(render loop: %s)\n", loop);
    std::printf("RawImage, %s 640x480 at 60 fps: %d frames in %.1f s, %d acknowledged, dropped by the client %d "
                "(target 0), held back by pacing %d; UI thread per frame p50 %.2f ms, p99 %.2f ms (target p99 <= 4 ms; "
                "frame handling alone p50 %.2f ms, p99 %.2f ms)\n",
                kind, sent, seconds, c.script->acknowledgements, sent - c.script->acknowledgements, heldBack,
                percentile(uiPerFrame, 0.5), percentile(uiPerFrame, 0.99), percentile(handling, 0.5),
                percentile(handling, 0.99));
}

// Serves 200 PNGs, opens an empty page, then patches in a wrapping row of 200 Image controls and
// times the first frame and the full load.
void page() {
    test::LoopbackHttp http;
    const int count = 200;
    for (int i = 0; i < count; ++i) {
        // Converted to RGB32 before encoding, so the served PNGs are opaque.
        const QImage image = noise(160, 120, quint32(1000 + i)).convertToFormat(QImage::Format_RGB32);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // Served at /img/N.png. The controls ask for "img/N.png", and the page URI is the server's
        // root.
        http.serve(QByteArray("/img/") + QByteArray::number(i) + ".png", png);
    }
    Client c(viewOf(List{}), http.url("/"));
    c.waitRegistered();
    c.waitFrame();
    // Growth from the empty page: the window and its renderer are not the pictures'.
    const double before = residentMegabytes();
    List images;
    for (int i = 0; i < count; ++i) {
        images.push_back(control("Image", 100 + i,
                                 Map{{"src", "img/" + std::to_string(i) + ".png"}, {"width", 60}, {"height", 45},
                                     {"fit", "cover"}}));
    }
    List row{control("Row", 99, Map{{"controls", Value(std::move(images))}, {"wrap", true}, {"spacing", 2},
                                     {"run_spacing", 2}})};
    const Map patch = viewOf(std::move(row));
    QElapsedTimer timer;
    timer.start();
    // A patch to control 1 that replaces its views with the row page, the same shape as a
    // one-property patch.
    const Message message{MessageAction::patchControl,
                          Map{{"id", int64_t(1)},
                              {"patch", Value(List{Value(List{Value(int64_t(0))}),
                                                   Value(List{Value(int64_t(0)), Value(int64_t(0)), Value("views"),
                                                              *patch.find("views")})})}}};
    const Packet bytes = encodeMessagePacket(message);
    c.script->deliver(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())));
    // The first frame is counted once the host of the last image (id 299) exists. Each wait is
    // bounded only by waitFrame's 10 s.
    do c.waitFrame();
    while (!c.app->owner().hostFor(100 + count - 1));
    const double firstFrame = timer.nsecsElapsed() / 1e6;
    // True only when every one of the 200 ids has a host whose element is an ImageControl with its
    // picture Loaded.
    auto allShown = [&] {
        for (int i = 0; i < count; ++i) {
            ControlHost* host = c.app->owner().hostFor(100 + i);
            auto* image = host ? dynamic_cast<ImageControl*>(host->element()) : nullptr;
            if (!image || image->picture().status() != BuiltPicture::Status::Loaded) return false;
        }
        return true;
    };
    while (!allShown() && timer.elapsed() < 30000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    c.waitFrame();
    const double everything = timer.nsecsElapsed() / 1e6;
    std::printf("200 images (160x120 PNG) from a loopback HTTP server: first frame %.1f ms, all shown %.1f ms "
                "(target <= 1000 ms), resident memory growth %.0f MB (target <= 120 MB)\n",
                firstFrame, everything, residentMegabytes() - before);
}

}  // namespace

int main(int argc, char** argv) {
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // A swap interval of 0 lets frames be presented without waiting for the display refresh.
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // "--only" takes the next argument. Any value other than frames or page runs nothing.
    const QString only = args.size() >= 3 && args[1] == QLatin1String("--only") ? args[2] : QString();
    if (only.isEmpty() || only == QLatin1String("frames")) {
        frames("raw RGBA", false);
        frames("PNG", true);
    }
    if (only.isEmpty() || only == QLatin1String("page")) page();
    return 0;
}
