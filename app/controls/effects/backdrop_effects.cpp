/*
 * Draws effects from a Backdrop's captured layer. BackdropBlur blurs in two passes: horizontally
 * over the whole backdrop area into a layer, then vertically from that layer, shown only over the
 * box and inside the mask. BackdropBlend renders its source item to a layer and has the shader
 * draw it blended with the backdrop over the box.
 */
#include "backdrop_effects.h"

#include <QQuickItem>
#include <QQuickWindow>

#include "backdrop.h"
#include "effect_item.h"
#include "layer_source.h"

namespace zuna {

BackdropBlur::BackdropBlur(ItemFactory& items, QQuickItem* target, const Backdrop& backdrop)
    : backdrop_(backdrop) {
    across_ = new EffectItem(EffectMaterial::Kind::Blur, target);
    across_->setLayers(backdrop.layer());
    acrossLayer_ = makeLayer(items, target, across_, true);
    acrossLayer_->setParent(target);
    down_ = new EffectItem(EffectMaterial::Kind::Blur, target);
    down_->setLayers(acrossLayer_);
    // At z -1 the shown pass stays under the target's other children.
    down_->setZ(-1);
}

BackdropBlur::~BackdropBlur() {
    delete down_.data();
    delete acrossLayer_.data();
    delete across_.data();
}

void BackdropBlur::set(const QRectF& box, double sigmaX, double sigmaY, const ShapeMask& mask) {
    const QRectF area = backdrop_.area();
    // An empty area would divide by zero in the texel steps and the texture rect.
    if (area.isEmpty()) return;
    const QQuickWindow* window = across_->window();
    // Sigmas and texel steps are in device pixels: at a ratio of 2, a sigma of 4 units becomes 8.
    const double dpr = window ? window->effectiveDevicePixelRatio() : 1.0;
    across_->setPosition(area.topLeft());
    across_->setSize(area.size());
    EffectParams first;
    first.sigma = float(sigmaX * dpr);
    first.texelStep = QVector2D(float(1 / (area.width() * dpr)), 0);
    across_->setParams(first);
    setLayerRect(acrossLayer_, QRectF(QPointF(0, 0), area.size()));

    // Only the box of the blurred area is shown; the margin fed the edges.
    down_->setPosition(box.topLeft());
    down_->setSize(box.size());
    // The texture rect is normalised to the area: a box 100 wide at x 0, in an area from -12 to
    // 112 (124 wide), starts at 12/124 and spans 100/124.
    down_->setTextureRect(QRectF((box.x() - area.x()) / area.width(),
                                 (box.y() - area.y()) / area.height(), box.width() / area.width(),
                                 box.height() / area.height()));
    EffectParams second;
    second.sigma = float(sigmaY * dpr);
    second.texelStep = QVector2D(0, float(1 / (area.height() * dpr)));
    second.mask = mask;
    // The mask arrives in the target's coordinates; the shown item sits at the box's corner, so
    // the mask moves into the item's own coordinates.
    second.mask->rect.translate(-box.topLeft());
    down_->setParams(second);
}

BackdropBlend::BackdropBlend(ItemFactory& items, QQuickItem* source, const Backdrop& backdrop)
    : source_(source) {
    QQuickItem* parent = source->parentItem();
    layer_ = makeLayer(items, parent, source, true);
    layer_->setParent(parent);
    effect_ = new EffectItem(EffectMaterial::Kind::Layer, parent);
    // The backdrop is the layer drawn; the item is the blend's source.
    effect_->setLayers(backdrop.layer(), layer_);
}

BackdropBlend::~BackdropBlend() {
    delete effect_.data();
    delete layer_.data();
}

void BackdropBlend::set(const QRectF& area, const QRectF& box, int blendMode) {
    setLayerRect(layer_, area);
    // Stacked just after the source at the same z, so the blend draws above it among its siblings.
    effect_->stackAfter(source_);
    effect_->setZ(source_->z());
    // Both layers cover the area; only the box of them is drawn.
    effect_->setPosition(source_->position() + box.topLeft());
    effect_->setSize(box.size());
    effect_->setTextureRect(QRectF((box.x() - area.x()) / area.width(),
                                   (box.y() - area.y()) / area.height(), box.width() / area.width(),
                                   box.height() / area.height()));
    EffectParams params;
    params.blendMode = blendMode;
    effect_->setParams(params);
}

}  // namespace zuna
