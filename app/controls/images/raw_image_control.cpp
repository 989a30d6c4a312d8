/*
 * Shows frames pushed through a FrameStream in a RasterItem, and sizes the control like a picture
 * of the latest frame. apply refreshes the look from the props and, on the first call that has a
 * session, attaches a handler to the stream. Each frame then reaches show, which asks for a new
 * layout only when the frame's logical size differs from the last one. layout and intrinsic both
 * hand the current frame size to pictureBoxSize, or no size before the first frame. The destructor
 * detaches the handler, because the handler calls back into this object.
 */
#include "raw_image_control.h"

#include "frame_stream.h"
#include "layout/box_constraints.h"
#include "picture_size.h"
#include "raster_item.h"
#include "zuna_backend.h"

namespace zuna {

RawImageControl::RawImageControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), raster_(std::make_unique<RasterItem>()) {}

RawImageControl::~RawImageControl() {
    // The attached callback captures this, so it must be detached before the element is gone; with
    // no stream there is nothing to detach.
    if (stream_) stream_->detach(attachment_);
}

QQuickItem* RawImageControl::item() const {
    return raster_.get();
}

void RawImageControl::apply() {
    const RawImageProps& p = props();
    const double scale = p.scale;
    // Alignment and repeat are fixed here; a scale of zero or below falls back to 1, so scale 0
    // gives one image pixel per logical pixel.
    raster_->setLook(RasterItem::Look{p.fit.value_or(BoxFit::ScaleDown), Alignment{}, ImageRepeat::NoRepeat,
                                      p.filterQuality != FilterQuality::None,
                                      scale > 0 ? scale : 1.0});
    markNeedsLayout();
    // Attaches only once: stream_ stays set afterwards, so a later apply adds no second handler;
    // without a session nothing attaches, and a later apply tries again.
    if (!stream_ && context().session) {
        stream_ = FrameStream::of(control(), *context().session);
        attachment_ = stream_->attach([this](const QImage& picture) { show(picture); });
    }
}

void RawImageControl::show(const QImage& picture) {
    const QSizeF before = raster_->logicalSize();
    raster_->setImage(picture);
    // Frames of one size follow each other without a new layout.
    if (raster_->logicalSize() != before) markNeedsLayout();
}

Size RawImageControl::layout(const BoxConstraints& constraints) {
    const QSizeF natural = raster_->logicalSize();
    // Before the first frame the size is empty, so pictureBoxSize gets no picture size and sizes
    // the box from the constraints alone.
    const std::optional<Size> picture =
        natural.isEmpty() ? std::nullopt : std::optional<Size>(Size{natural.width(), natural.height()});
    const Size size = pictureBoxSize(constraints, std::nullopt, std::nullopt, picture);
    raster_->setSize(QSizeF(size.width, size.height));
    return size;
}

double RawImageControl::intrinsic(IntrinsicKind kind, double extent) {
    const QSizeF natural = raster_->logicalSize();
    const std::optional<Size> picture =
        natural.isEmpty() ? std::nullopt : std::optional<Size>(Size{natural.width(), natural.height()});
    return measuredOf(kind, pictureBoxSize(intrinsicConstraints(kind, extent), std::nullopt, std::nullopt, picture));
}

}  // namespace zuna
