#pragma once

#include <QPointer>
#include <QRectF>
#include <optional>

#include "effect_material.h"

class QQuickItem;

namespace zuna {

class EffectItem;
class ItemFactory;
struct BorderRadius;
struct ColorFilter;

// Keeps what an item draws inside a rounded shape and passes it through a
// colour filter. A rectangle without a filter is Qt Quick's own clip, which
// costs nothing; anything else renders the item into a layer that our
// shader draws in its place, next to it in its parent.
class ShapedLayer {
public:
    ShapedLayer(ItemFactory& items, QQuickItem* target);
    ~ShapedLayer();
    ShapedLayer(const ShapedLayer&) = delete;
    ShapedLayer& operator=(const ShapedLayer&) = delete;

    // `area` is what is drawn of the target (its coordinates; the mask's
    // too). No mask and no filter: the target draws as it is.
    void set(const QRectF& area, const std::optional<ShapeMask>& mask,
             const std::optional<ColorFilter>& filter);

private:
    void drop();

    ItemFactory& items_;
    QQuickItem* target_;
    QPointer<QQuickItem> layer_;
    QPointer<EffectItem> effect_;
};

// The mask of a box's shape: its rounded rectangle, or the circle centred in it.
ShapeMask boxMask(const QRectF& box, bool circle, const BorderRadius& radius, bool antiAlias);

}  // namespace zuna
