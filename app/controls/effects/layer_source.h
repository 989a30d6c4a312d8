#pragma once

#include <QRectF>

class QQuickItem;

namespace zuna {

class ItemFactory;

// A layer: a Qt Quick ShaderEffectSource that renders `source` (a part of
// it, in its own coordinates) into a texture for an EffectItem. `hide`
// takes the source out of the normal drawing, for the effect to stand in
// for it. The layer item itself draws nothing. Owned by `parent`.
QQuickItem* makeLayer(ItemFactory& items, QQuickItem* parent, QQuickItem* source, bool hide);
void setLayerRect(QQuickItem* layer, const QRectF& rect);

}  // namespace zuna
