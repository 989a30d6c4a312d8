#include "frame_stream.h"

#include <QBuffer>
#include <QFuture>
#include <QImageReader>
#include <QPromise>
#include <QThreadPool>
#include <QTimer>
#include <QtEndian>
#include <cstdio>
#include <limits>
#include <unordered_map>

#include "transport/byte_stream.h"
#include "transport/data_channel.h"
#include "utils/debug_log.h"
#include "zuna_backend.h"

namespace zuna {
namespace {

constexpr char kAcknowledgement = char(0xFF);
enum Opcode : uint8_t { kEncoded = 1, kClear = 3, kRaw = 4 };

// The session's streams by control id. A stream lives while its control
// does; one whose control is gone is closed when next looked at.
class FrameStreams final : public QObject {
public:
    explicit FrameStreams(QObject* session) : QObject(session) {}
    std::unordered_map<int64_t, std::shared_ptr<FrameStream>> streams;
};

FrameStreams& streamsOf(ZunaBackend& session) {
    auto* streams = session.findChild<FrameStreams*>(QString(), Qt::FindDirectChildrenOnly);
    return streams ? *streams : *new FrameStreams(&session);
}

// RGBA pixels that stay in the message they came in: no copy.
QImage rawPicture(const QByteArray& message, uint32_t width, uint32_t height) {
    auto* kept = new QByteArray(message);
    return QImage(reinterpret_cast<const uchar*>(kept->constData()) + 9, int(width), int(height), int(width) * 4,
                  QImage::Format_RGBA8888, [](void* bytes) { delete static_cast<QByteArray*>(bytes); }, kept);
}

}  // namespace

std::shared_ptr<FrameStream> FrameStream::of(const ControlPtr& control, ZunaBackend& session) {
    FrameStreams& registry = streamsOf(session);
    // Streams of controls that are gone close now.
    std::erase_if(registry.streams, [](const auto& entry) { return entry.second->control_.expired(); });
    std::shared_ptr<FrameStream>& stream = registry.streams[control->id()];
    if (stream && stream->control_.lock() == control) return stream;
    stream.reset(new FrameStream(control, session.openDataChannel()));
    const int64_t id = stream->channelId();
    debugLog("RawImage: data channel " + std::to_string(id) + " open for control " + std::to_string(control->id()));
    session.triggerControlEventById(control->id(), "data_channel_open",
                                    Value(Map{{"channel_name", Value("frames")}, {"channel_id", Value(id)}}));
    return stream;
}

FrameStream::FrameStream(std::weak_ptr<Control> control, std::shared_ptr<DataChannel> channel)
    : control_(std::move(control)), channel_(std::move(channel)) {
    if (!channel_) return;
    subscription_ = channel_->messages().listen([this](const QByteArray& message) { received(message); });
}

FrameStream::~FrameStream() {
    close();
}

int64_t FrameStream::channelId() const {
    return channel_ ? channel_->id() : 0;
}

uint64_t FrameStream::attach(Sink sink) {
    sink_ = std::move(sink);
    sink_(picture_);
    pump();
    return ++attachment_;
}

void FrameStream::detach(uint64_t attachment) {
    if (attachment != attachment_) return;
    sink_ = nullptr;
    // The control may be on its way out with its element: if it is gone once
    // the loop comes round, so is the channel.
    QTimer::singleShot(0, this, [this] {
        if (control_.expired()) close();
    });
}

void FrameStream::close() {
    if (!channel_) return;
    channel_->messages().cancel(subscription_);
    channel_->close();
    channel_.reset();
    queue_.clear();
    kept_.reset();
}

void FrameStream::received(const QByteArray& message) {
    if (control_.expired()) {
        close();
        return;
    }
    queue_.push_back(message);
    pump();
}

void FrameStream::pump() {
    if (!busy_ && sink_ && kept_) {
        // Kept while no element showed the frames: applied now, acknowledged already.
        busy_ = true;
        apply(*std::exchange(kept_, std::nullopt), [this] {
            busy_ = false;
            QTimer::singleShot(0, this, [this] { pump(); });
        });
        return;
    }
    while (!busy_ && !queue_.empty()) {
        QByteArray message = std::move(queue_.front());
        queue_.pop_front();
        if (!sink_) {
            kept_ = std::move(message);
            acknowledge();
            continue;
        }
        busy_ = true;
        apply(message, [this] {
            acknowledge();
            busy_ = false;
            // The next frame goes on from the loop, not from inside this one's work.
            QTimer::singleShot(0, this, [this] { pump(); });
        });
    }
}

void FrameStream::apply(const QByteArray& message, std::function<void()> done) {
    // A clear is the opcode alone; an opcode without payload is otherwise
    // ignored, as is an empty message.
    const uint8_t opcode = message.isEmpty() ? 0 : uint8_t(message[0]);
    const qsizetype payload = message.size() - 1;
    switch (message.isEmpty() ? 0 : opcode) {
        case 0:
            break;
        case kClear:
            show(QImage());
            break;
        case kRaw: {
            if (payload < 1) break;
            const uint32_t width = payload >= 8 ? qFromLittleEndian<uint32_t>(message.constData() + 1) : 0;
            const uint32_t height = payload >= 8 ? qFromLittleEndian<uint32_t>(message.constData() + 5) : 0;
            if (payload < 8 || width == 0 || height == 0 || uint64_t(payload - 8) != uint64_t(width) * height * 4 ||
                width > uint32_t(std::numeric_limits<int>::max() / 4) || height > uint32_t(std::numeric_limits<int>::max())) {
                debugLog("RawImage: bad raw frame " + std::to_string(payload - 8) + " != " + std::to_string(width) +
                         "*" + std::to_string(height) + "*4");
            } else {
                show(rawPicture(message, width, height));
            }
            break;
        }
        case kEncoded: {
            if (payload < 1) {
                debugLog("RawImage: skipping empty image bytes");
                break;
            }
            // A view of the payload inside the message, which the decode keeps alive: no copy.
            decode(message, QByteArray::fromRawData(message.constData() + 1, payload), std::move(done));
            return;
        }
        default:
            if (payload < 1) break;
            char hex[8];
            std::snprintf(hex, sizeof hex, "%x", opcode);
            debugLog(std::string("RawImage: unknown data-channel opcode 0x") + hex);
            break;
    }
    done();
}

// Encoded pictures take long enough to decode to cost frames: a pool thread
// does it, and the result comes back on the UI thread.
void FrameStream::decode(const QByteArray& message, const QByteArray& bytes, std::function<void()> done) {
    struct Decoded {
        QImage picture;
        QString error;
    };
    auto promise = std::make_shared<QPromise<Decoded>>();
    QFuture<Decoded> future = promise->future();
    promise->start();
    QThreadPool::globalInstance()->start([promise, message, bytes] {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        Decoded decoded{reader.read(), {}};
        if (decoded.picture.isNull()) decoded.error = reader.errorString();
        promise->addResult(decoded);
        promise->finish();
    });
    future.then(this, [this, size = bytes.size(), done = std::move(done)](const Decoded& decoded) {
        if (decoded.picture.isNull()) {
            debugLog("RawImage: decode failed (" + std::to_string(size) + " bytes): " + decoded.error.toStdString());
        } else {
            show(decoded.picture);
        }
        done();
    });
}

void FrameStream::show(const QImage& picture) {
    picture_ = picture;
    if (sink_) sink_(picture_);
}

void FrameStream::acknowledge() {
    if (channel_) channel_->send(QByteArray(1, kAcknowledgement));
}

}  // namespace zuna
