/*
 * Keeps one raster item and one SVG item under a shared root and shows whichever the current
 * source calls for, hiding the other. show() starts a load tagged with a generation number;
 * arrived() ignores any result whose generation is stale, stores the pixels or renderer, and tells
 * the owner through the changed callback.
 */
#include "picture_view.h"

#include <QQuickItem>

#include "svg_item.h"

namespace zuna {

PictureView::PictureView(QQuickItem* parent, std::function<void()> changed)
    : changed_(std::move(changed)), root_(std::make_unique<QQuickItem>(parent)) {
    raster_ = new RasterItem(root_.get());
    svg_ = new SvgItem(root_.get());
    svg_->setVisible(false);
}

PictureView::~PictureView() = default;

void PictureView::show(const std::optional<PictureSource>& source, const RasterOptions& raster, const Look& look,
                       ImageCache* images, bool gapless) {
    look_ = look;
    applyLook();
    // The look is applied before this check, so a change to the look alone takes effect without
    // loading again.
    if (source == source_ && raster == options_ && status_ != Status::None) return;
    source_ = source;
    options_ = raster;
    error_.clear();
    // Bumping the generation first means any load still in flight for the previous source is
    // dropped when it arrives.
    const uint64_t generation = ++generation_;
    if (!gapless || !source) {
        raster_->setImage(QImage());
        svg_->setRenderer(nullptr);
    }
    if (!source) {
        status_ = Status::None;
        return;
    }
    // Status becomes Loading before loadPicture because done can run before loadPicture returns,
    // and arrived must then be able to overwrite it.
    status_ = Status::Loading;
    loadPicture(*source, raster, images, &receiver_,
                [this, generation](LoadedPicture picture) { arrived(generation, std::move(picture)); });
}

void PictureView::arrived(uint64_t generation, LoadedPicture picture) {
    if (generation != generation_) return;  // a newer source is on its way
    if (!picture.ok()) {
        status_ = Status::Failed;
        error_ = picture.error;
        raster_->setImage(QImage());
        svg_->setRenderer(nullptr);
    } else {
        status_ = Status::Loaded;
        raster_->setImage(picture.raster);
        svg_->setRenderer(picture.svg);
    }
    applyLook();
    if (changed_) changed_();
}

void PictureView::applyLook() {
    const bool vector = svg();
    raster_->setVisible(!vector);
    svg_->setVisible(vector);
    if (vector) {
        svg_->setLook(look_.fit.value_or(BoxFit::Contain), look_.svgTint);
    } else {
        raster_->setLook(RasterItem::Look{look_.fit.value_or(BoxFit::ScaleDown), Alignment{}, look_.repeat, look_.smooth, 1.0});
    }
}

std::optional<Size> PictureView::naturalSize() const {
    // An empty size, as before anything has loaded, becomes no size at all.
    const QSizeF size = svg() ? svg_->naturalSize() : raster_->logicalSize();
    if (size.isEmpty()) return std::nullopt;
    return Size{size.width(), size.height()};
}

void PictureView::setGeometry(Offset at, Size size) {
    root_->setPosition(QPointF(at.x, at.y));
    root_->setSize(QSizeF(size.width, size.height));
    raster_->setSize(root_->size());
    svg_->setSize(root_->size());
}

}  // namespace zuna
