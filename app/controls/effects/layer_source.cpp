#include "layer_source.h"

#include <QQuickItem>
#include <cmath>

#include "controls/core/item_factory.h"
#include "controls/paint/texture_bounds.h"

namespace zuna {

QQuickItem* makeLayer(ItemFactory& items, QQuickItem* parent, QQuickItem* source, bool hide) {
    QQuickItem* layer = items.create(QStringLiteral("ShaderEffectSource"), parent);
    layer->setProperty("sourceItem", QVariant::fromValue(source));
    layer->setProperty("hideSource", hide);
    layer->setProperty("smooth", true);
    // Present for the scene graph to keep the texture up to date, never seen.
    layer->setOpacity(0);
    return layer;
}

void setLayerRect(QQuickItem* layer, const QRectF& given) {
    // A rectangle without meaning (NaN, infinite) captures nothing.
    const bool finite = std::isfinite(given.x()) && std::isfinite(given.y()) && std::isfinite(given.width()) &&
                        std::isfinite(given.height());
    const QRectF rect = finite ? given : QRectF();
    layer->setProperty("sourceRect", rect);
    layer->setSize(rect.size());
    // Within the bound the layer's texture follows its rectangle and the
    // display's pixel ratio.
    const bool bounded = exceedsTextureBound(rect.size(), *layer);
    layer->setProperty("textureSize", bounded ? boundedTextureSize(rect.size(), *layer) : QSize());
}

}  // namespace zuna
