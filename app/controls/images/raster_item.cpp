/*
 * Draws a QImage in the scene graph, fitted into the item's box and optionally tiled along one or
 * both axes. setImage and setLook only record state and schedule an update; updatePaintNode then
 * builds a TextureNode that owns one texture made from the image and keeps one image node child
 * per tile, each cropped to the box with a matching slice of the texture.
 */
#include "raster_item.h"

#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <cmath>
#include <memory>

#include "controls/paint/decoration_image.h"

namespace zuna {
namespace {

// Holds the texture that its image nodes (one per tile) share.
class TextureNode final : public QSGNode {
public:
    std::unique_ptr<QSGTexture> texture;
};

// Where each tile goes: the fitted rectangle, repeated outwards over the box
// along the axes that repeat.
std::vector<QRectF> tiles(const QRectF& fitted, const QRectF& box, ImageRepeat repeat) {
    const bool x = repeat == ImageRepeat::Repeat || repeat == ImageRepeat::RepeatX;
    const bool y = repeat == ImageRepeat::Repeat || repeat == ImageRepeat::RepeatY;
    // Steps back from the fitted position by whole tiles to reach the box's start: fitted x 30,
    // width 20 and box x 0 give 30 - ceil(30/20)*20 = -10, so tiles start at -10, 10, 30 and 50.
    auto first = [](double at, double step, double start) { return at - std::ceil((at - start) / step) * step; };
    const double x0 = x ? first(fitted.x(), fitted.width(), box.x()) : fitted.x();
    const double y0 = y ? first(fitted.y(), fitted.height(), box.y()) : fitted.y();
    std::vector<QRectF> out;
    // On an axis that does not repeat, the bound is the fitted position plus one, so the loop runs
    // once, at the fitted position.
    for (double top = y0; top < (y ? box.bottom() : fitted.y() + 1); top += fitted.height()) {
        for (double left = x0; left < (x ? box.right() : fitted.x() + 1); left += fitted.width()) {
            out.emplace_back(QPointF(left, top), fitted.size());
        }
    }
    return out;
}

}  // namespace

RasterItem::RasterItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void RasterItem::setImage(const QImage& image) {
    // The same non-null image is skipped; a null image always passes so the picture can be
    // cleared.
    if (image.cacheKey() == image_.cacheKey() && !image.isNull()) return;
    image_ = image;
    imageChanged_ = true;
    update();
}

void RasterItem::setLook(const Look& look) {
    if (look == look_) return;
    look_ = look;
    update();
}

QSizeF RasterItem::logicalSize() const {
    if (image_.isNull()) return {};
    // scale maps image pixels to logical size; zero or less counts as 1.
    const double scale = look_.scale > 0 ? look_.scale : 1.0;
    return QSizeF(image_.width() / scale, image_.height() / scale);
}

void RasterItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSGNode* RasterItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QRectF box(0, 0, width(), height());
    if (image_.isNull() || box.isEmpty() || !window()) {
        delete old;
        imageChanged_ = true;  // a new node needs the texture again
        return nullptr;
    }
    auto* node = static_cast<TextureNode*>(old);
    if (!node) node = new TextureNode;
    if (imageChanged_ || !node->texture) {
        // The texture is recreated only when the image changed or a fresh node has none.
        node->texture.reset(window()->createTextureFromImage(image_));
        imageChanged_ = false;
    }
    const FittedImage fitted = fitImage(logicalSize(), box, look_.fit, look_.alignment);
    const double scale = look_.scale > 0 ? look_.scale : 1.0;
    // The fitted source is in logical units, so it is scaled back to image pixels for the texture.
    const QRectF source(fitted.source.topLeft() * scale, fitted.source.size() * scale);
    const std::vector<QRectF> places = fitted.target.isEmpty() ? std::vector<QRectF>{}
                                                               : tiles(fitted.target, box, look_.repeat);
    // One image node per tile, reused; tiles outside the box are clipped by the box itself.
    while (node->childCount() > int(places.size())) {
        QSGNode* last = node->lastChild();
        node->removeChildNode(last);
        delete last;
    }
    while (node->childCount() < int(places.size())) node->appendChildNode(window()->createImageNode());
    const auto filtering = look_.smooth ? QSGTexture::Linear : QSGTexture::Nearest;
    QSGNode* child = node->firstChild();
    for (const QRectF& place : places) {
        auto* image = static_cast<QSGImageNode*>(child);
        image->setTexture(node->texture.get());
        image->setFiltering(filtering);
        // Tiles past the box's edges show only their part inside it.
        const QRectF shown = place.intersected(box);
        // Trace: a tile at x -10, 20 wide, in a box starting at 0, with a source 40 pixels wide
        // starting at 0 gives sx 2; the shown part runs from 0 to 10, so the source rect starts 20
        // pixels in and is 20 wide.
        const double sx = source.width() / place.width(), sy = source.height() / place.height();
        image->setSourceRect(QRectF(source.x() + (shown.x() - place.x()) * sx, source.y() + (shown.y() - place.y()) * sy,
                                    shown.width() * sx, shown.height() * sy));
        image->setRect(shown);
        child = child->nextSibling();
    }
    return node;
}

}  // namespace zuna
