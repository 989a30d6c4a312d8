#pragma once

#include <QPointer>
#include <QQuickItem>

#include "effect_material.h"

namespace zuna {

// Draws the pixels of a layer (an item that provides a texture, such as a
// ShaderEffectSource) over its own rectangle through an effect shader.
class EffectItem final : public QQuickItem {
    Q_OBJECT
public:
    EffectItem(EffectMaterial::Kind kind, QQuickItem* parent);

    // The layer drawn, and an optional second layer that is the blend's source.
    void setLayers(QQuickItem* layer, QQuickItem* source = nullptr);
    void setParams(const EffectParams& params);
    // The part of the layer drawn, in its texture's 0..1 coordinates.
    void setTextureRect(const QRectF& rect);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    EffectMaterial::Kind kind_;
    QPointer<QQuickItem> layer_;
    QPointer<QQuickItem> source_;
    EffectParams params_;
    QRectF textureRect_{0, 0, 1, 1};
};

}  // namespace zuna
