/*
 * Applies a box's shape and colour filter to a target item. set either uses Qt Quick's own clip on
 * the target, or makes a hidden layer of the target plus an EffectItem beside it in the same
 * parent that draws the layer masked and filtered. The layer and effect exist only while a rounded
 * mask or a filter is asked for. drop deletes them, and the QPointers then read null.
 */
#include "shaped_layer.h"

#include <QQuickItem>
#include <algorithm>

#include "controls/paint/qt_types.h"
#include "effect_item.h"
#include "layer_source.h"
#include "utils/parsers/effects.h"
#include "utils/parsers/geometry.h"

namespace zuna {

ShapedLayer::ShapedLayer(ItemFactory& items, QQuickItem* target) : items_(items), target_(target) {}

ShapedLayer::~ShapedLayer() {
    drop();
}

void ShapedLayer::drop() {
    // data() is null once the item is gone, and deleting null does nothing, so drop can run more
    // than once.
    delete effect_.data();
    delete layer_.data();
}

void ShapedLayer::set(const QRectF& area, const std::optional<ShapeMask>& mask,
                      const std::optional<ColorFilter>& filter) {
    // A mask whose four radii are all zero or less counts as a plain rectangle. With no mask,
    // rectangle is false.
    const bool rectangle =
        mask && std::all_of(mask->radii.begin(), mask->radii.end(), [](float r) { return r <= 0; });
    if (filter || (mask && !rectangle)) {
        // In this path the effect does the clipping, so the target's own clip is turned off.
        target_->setClip(false);
        QQuickItem* parent = target_->parentItem();
        if (!layer_) {
            layer_ = makeLayer(items_, parent, target_, true);
            layer_->setParent(parent);
            effect_ = new EffectItem(EffectMaterial::Kind::Layer, parent);
            effect_->setLayers(layer_);
        }
        setLayerRect(layer_, area);
        // The effect is stacked right after the target at the same z, so it draws where the hidden
        // target would.
        effect_->stackAfter(target_);
        effect_->setZ(target_->z());
        effect_->setPosition(target_->position() + area.topLeft());
        effect_->setSize(area.size());
        EffectParams params;
        if (mask) {
            params.mask = *mask;
            // The mask arrives in the target's coordinates. The effect starts at area's corner, so
            // an area at 10,10 and a mask rect at 10,10 give a mask at 0,0.
            params.mask->rect.translate(-area.topLeft());
        }
        if (filter) {
            params.blendMode = int(filter->blendMode);
            params.color = toQColor(filter->color);
        }
        effect_->setParams(params);
        return;
    }
    drop();
    // A plain rectangle clips to the target's own bounds.
    target_->setClip(rectangle);
}

ShapeMask boxMask(const QRectF& box, bool circle, const BorderRadius& radius, bool antiAlias) {
    if (circle) {
        // A circle fills the shorter side, centred: a 100 by 60 box gives a 60 square at x 20 with
        // radius 30.
        const double side = std::min(box.width(), box.height());
        const float r = float(side / 2);
        return {QRectF(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side)),
                {r, r, r, r},
                antiAlias};
    }
    // Elliptic corners are drawn circular, with the mean of their two radii.
    auto mean = [](const Radius& r) { return float((r.x + r.y) / 2); };
    // An elliptic corner of 10 by 20 becomes a circular radius of 15.
    return {box,
            {mean(radius.topLeft), mean(radius.topRight), mean(radius.bottomRight),
             mean(radius.bottomLeft)},
            antiAlias};
}

}  // namespace zuna
