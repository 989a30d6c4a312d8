/*
 * Shows a box decoration as a QQuickItem placed over the box. Plain decorations become a
 * vertex-coloured mesh in updatePaintNode. Others go to a child PaintedDecoration, which is
 * created on demand, painted with QPainter and deleted when the decoration becomes plain again.
 * setDecoration and setBox both end in place(), which grows the painted child by the overhang on
 * every side so that shadows and outer borders are not cut off.
 */
#include "decoration_item.h"

#include <QPainter>
#include "controls/paint/texture_bounds.h"
#include <cmath>

#include "box_painter.h"
#include "decoration_image.h"
#include "decoration_mesh.h"
#include "image_cache.h"
#include "provided_image.h"

namespace zuna {

// The painted fallback, covering the box plus what shadows and outer
// borders need.
class PaintedDecoration final : public BoundedPaintedItem {
public:
    using BoundedPaintedItem::BoundedPaintedItem;
    BoxDecoration decoration;
    // The margin on every side of this item; paint() insets by it to get back the box.
    double overhang = 0;
    // The decoration image's pixels, loaded again only when its source
    // changes; one from the network shows once it has arrived.
    void setImage(const std::optional<DecorationImage>& image, ImageCache* images) {
        image_.set(image ? std::optional<ImageProvider>(image->image) : std::nullopt, images);
    }
    void paint(QPainter* painter) override {
        // Without a box left inside the margins, nothing is painted.
        const QRectF box(QPointF(overhang, overhang), size() - QSizeF(2 * overhang, 2 * overhang));
        const QImage& pixels = image_.image();
        if (!box.isEmpty()) paintBoxDecoration(*painter, box, decoration, pixels.isNull() ? nullptr : &pixels);
    }

private:
    // The callback repaints when the provided image changes, for example when network pixels
    // arrive.
    ProvidedImage image_{[this] { update(); }};
};

DecorationItem::DecorationItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

DecorationItem::~DecorationItem() = default;

void DecorationItem::setDecoration(const std::optional<BoxDecoration>& decoration) {
    if (decoration == decoration_) return;
    decoration_ = decoration;
    // With no decoration, plain_ is true, so no painted child is kept and the mesh path draws
    // nothing.
    plain_ = !decoration_ || drawnAsMesh(*decoration_);
    // Only painted decorations grow past the box.
    overhang_ = decoration_ && !plain_ ? decorationOverhang(*decoration_) : 0;
    setVisible(decoration_.has_value());
    if (!plain_) {
        if (!painted_) {
            painted_ = new PaintedDecoration(this);
            painted_->setAntialiasing(true);
        }
        painted_->decoration = *decoration_;
        // Uses the image cache set so far, so the cache has to be set before a decoration with a
        // network image.
        painted_->setImage(decoration_->image, images_);
        painted_->overhang = overhang_;
        painted_->update();
    } else if (painted_) {
        // Going back to a mesh frees the painted child.
        delete painted_;
        painted_ = nullptr;
    }
    place();
    update();
}

void DecorationItem::setImageCache(ImageCache* images) {
    images_ = images;
}

void DecorationItem::setBox(const QRectF& box) {
    if (box == box_) return;
    box_ = box;
    place();
    update();
}

void DecorationItem::place() {
    setPosition(box_.topLeft());
    setSize(box_.size());
    if (painted_) {
        painted_->setPosition(QPointF(-overhang_, -overhang_));
        painted_->setSize(box_.size() + QSizeF(2 * overhang_, 2 * overhang_));
        painted_->update();
    }
}

QSGNode* DecorationItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Painted or absent decorations give meshNode an empty mesh. That empties an existing node's
    // geometry, or returns null when there is no node.
    if (!decoration_ || !plain_ || box_.isEmpty()) return meshNode(old, {});
    return meshNode(old, decorationMesh(*decoration_, box_.size()));
}

}  // namespace zuna
