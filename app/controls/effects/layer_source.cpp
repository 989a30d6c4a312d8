#include "layer_source.h"

#include <QQuickItem>
#include <QQuickWindow>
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
    // A layer always names its rectangle and its texture's size: left empty,
    // a Qt Quick layer captures its whole source item at that item's size,
    // which a program can make absurdly big. A rectangle without meaning
    // (empty, NaN, infinite) captures one pixel.
    const bool finite = std::isfinite(given.x()) && std::isfinite(given.y()) && std::isfinite(given.width()) &&
                        std::isfinite(given.height());
    const QRectF rect = finite && !given.isEmpty() ? given : QRectF(0, 0, 1, 1);
    layer->setProperty("sourceRect", rect);
    layer->setSize(rect.size());
    const QQuickWindow* window = layer->window();
    const double ratio = window ? window->effectiveDevicePixelRatio() : 1.0;
    const QSize texture = boundedTextureSize(rect.size() * ratio, *layer);
    layer->setProperty("textureSize", texture.expandedTo(QSize(1, 1)));
}

}  // namespace zuna
