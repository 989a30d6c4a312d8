/*
 * Paints a shared QSvgRenderer's picture into the item's box with the fit chosen by setLook,
 * optionally through a colour filter. Both setters repaint only when the value really changes.
 * paint asks fitImage which part of the picture shows and where it lands, narrows the renderer's
 * view box to that part for the render, and sets it back afterwards, because the same renderer is
 * shared through a shared_ptr.
 */
#include "svg_item.h"

#include <QPainter>
#include <QSvgRenderer>

#include "controls/paint/decoration_image.h"
#include "controls/paint/image_color_filter.h"

namespace zuna {

SvgItem::SvgItem(QQuickItem* parent) : BoundedPaintedItem(parent) {
    setAntialiasing(true);
}

SvgItem::~SvgItem() = default;

void SvgItem::setRenderer(std::shared_ptr<QSvgRenderer> renderer) {
    if (renderer == renderer_) return;
    renderer_ = std::move(renderer);
    update();
}

void SvgItem::setLook(BoxFit fit, const std::optional<ColorFilter>& tint) {
    if (fit == fit_ && tint == tint_) return;
    fit_ = fit;
    tint_ = tint;
    update();
}

QSizeF SvgItem::naturalSize() const {
    if (!renderer_) return {};
    const QRectF box = renderer_->viewBoxF();
    // An empty view box falls back to the renderer's default size.
    return box.isEmpty() ? QSizeF(renderer_->defaultSize()) : box.size();
}

void SvgItem::paint(QPainter* painter) {
    const QRectF box(0, 0, width(), height());
    const QSizeF natural = naturalSize();
    // Without a renderer, or with an empty box or picture, nothing is drawn.
    if (!renderer_ || box.isEmpty() || natural.isEmpty()) return;
    const FittedImage fitted = fitImage(natural, box, fit_, Alignment{});
    if (fitted.target.isEmpty()) return;
    // The part of the view box shown (cover and none crop it) drawn into the target.
    const QRectF viewBox = renderer_->viewBoxF().isEmpty() ? QRectF(QPointF(), natural) : renderer_->viewBoxF();
    const QRectF shown(viewBox.topLeft() + fitted.source.topLeft(), fitted.source.size());
    painter->save();
    painter->setClipRect(box, Qt::IntersectClip);
    if (!tint_) {
        // The view box is narrowed only for this render and set back at once, so naturalSize and
        // later paints still see the full one.
        renderer_->setViewBox(shown);
        renderer_->render(painter, fitted.target);
        renderer_->setViewBox(viewBox);
        painter->restore();
        return;
    }
    // A tint blends onto the picture alone, not onto what lies under it.
    const qreal dpr = painter->device()->devicePixelRatioF();
    // The picture is first drawn offscreen at device pixels; the size is kept at least 1×1 so a
    // target smaller than one device pixel still gives a valid image.
    QImage layer((fitted.target.size() * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter p(&layer);
        p.setRenderHint(QPainter::Antialiasing);
        renderer_->setViewBox(shown);
        renderer_->render(&p, QRectF(QPointF(), QSizeF(layer.size())));
        renderer_->setViewBox(viewBox);
    }
    // The filter works on the layer alone, which is then drawn scaled into the target.
    painter->drawImage(fitted.target, filterImage(layer, *tint_));
    painter->restore();
}

}  // namespace zuna
