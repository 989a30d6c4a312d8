#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "models/control.h"

namespace zuna {

class DataChannel;
class ZunaBackend;

// The frames a RawImage control receives on its data channel. It belongs to
// the control, not to the control's element: a control that is hidden loses
// its element but keeps its channel, and the element built when it shows
// again finds the last picture and any frame kept meanwhile.
//
// Every message is one frame: an opcode byte, then its payload. 1: an
// encoded picture (decoded on a pool thread), 4: width and height (unsigned
// 32-bit little-endian) then RGBA pixels, 3: no picture. Frames are applied
// one after another, and each is acknowledged with the byte 0xFF once its
// work is done, failed or not, so the program paces itself by the
// acknowledgements and nothing is ever dropped here. While no element shows
// the frames, each is kept in place of the one before and acknowledged at
// once; the kept one is applied when an element attaches.
class FrameStream final : public QObject {
public:
    // What shows the frames: the current picture (null for none).
    using Sink = std::function<void(const QImage&)>;

    // The stream of the control in this session, opened (with its
    // "data_channel_open" event) the first time it is asked for.
    static std::shared_ptr<FrameStream> of(const ControlPtr& control, ZunaBackend& session);
    ~FrameStream() override;

    // Shows the frames through the sink from now on (at once: the current
    // picture, then a frame kept while detached). Returns the attachment.
    uint64_t attach(Sink sink);
    // The attachment's element shows the frames no longer (a later one may
    // have taken its place); a control that is gone closes the channel.
    void detach(uint64_t attachment);
    const QImage& picture() const { return picture_; }
    int64_t channelId() const;

private:
    FrameStream(std::weak_ptr<Control> control, std::shared_ptr<DataChannel> channel);
    void received(const QByteArray& message);
    void pump();
    // Applies one frame; done(acknowledge) runs once its work is finished.
    void apply(const QByteArray& message, std::function<void()> done);
    void decode(const QByteArray& message, const QByteArray& bytes, std::function<void()> done);
    void show(const QImage& picture);
    void close();
    void acknowledge();

    std::weak_ptr<Control> control_;
    std::shared_ptr<DataChannel> channel_;
    uint64_t subscription_ = 0;
    Sink sink_;
    uint64_t attachment_ = 0;
    QImage picture_;
    std::deque<QByteArray> queue_;
    std::optional<QByteArray> kept_;
    bool busy_ = false;
};

}  // namespace zuna
