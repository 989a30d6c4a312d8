/*
 * Builds the items of a GradientMask under one parent: the content, and a gradient area holding
 * the DecorationItem. Each is captured by a hidden layer, and one EffectItem draws the gradient
 * layer blended over the content layer. The setters store the blend mode, radius and size;
 * applyParams turns them into the effect's params.
 */
#include "gradient_mask.h"

#include <QQuickItem>

#include "controls/paint/decoration_item.h"
#include "effect_item.h"
#include "layer_source.h"
#include "shaped_layer.h"

namespace zuna {

GradientMask::GradientMask(ItemFactory& items, QQuickItem* parent)
    : content_(new QQuickItem(parent)),
      gradientArea_(new QQuickItem(parent)),
      gradient_(new DecorationItem(gradientArea_)),
      contentLayer_(makeLayer(items, parent, content_, true)),
      gradientLayer_(makeLayer(items, parent, gradientArea_, true)),
      effect_(new EffectItem(EffectMaterial::Kind::Layer, parent)) {
    // Layers come from the QML engine with no owner: the parent takes them.
    contentLayer_->setParent(parent);
    gradientLayer_->setParent(parent);
    effect_->setLayers(contentLayer_, gradientLayer_);
    // An empty size gives both layers their one-pixel fallback rectangle and the effect its first
    // params.
    setSize(QSizeF());
    applyParams();
}

GradientMask::~GradientMask() = default;  // the items belong to the parent

void GradientMask::setGradient(const Gradient& gradient) {
    BoxDecoration fill;
    fill.gradient = gradient;
    gradient_->setDecoration(fill);
}

void GradientMask::setBlendMode(BlendMode mode) {
    mode_ = mode;
    applyParams();
}

void GradientMask::setRadius(const std::optional<BorderRadius>& radius) {
    radius_ = radius;
    applyParams();
}

void GradientMask::setSize(QSizeF size) {
    // Only a repeated non-empty size is skipped, so an empty size, as in the constructor, always
    // goes through.
    if (size == size_ && !size.isEmpty()) return;
    size_ = size;
    const QRectF box(QPointF(0, 0), size);
    content_->setSize(size);
    gradientArea_->setSize(size);
    setLayerRect(contentLayer_, box);
    setLayerRect(gradientLayer_, box);
    effect_->setSize(size);
    applyParams();
}

void GradientMask::setGradientBox(const QRectF& box) {
    gradient_->setBox(box);
}

void GradientMask::applyParams() {
    EffectParams params;
    params.blendMode = int(mode_);
    // Without a radius there is no mask and the blend covers the whole box. With one, it is an
    // antialiased rounded rectangle of the box's size.
    if (radius_) params.mask = boxMask(QRectF(QPointF(0, 0), size_), false, *radius_, true);
    effect_->setParams(params);
}

}  // namespace zuna
