/*
 * Draws an EffectItem's layer through an EffectMaterial. The setters store the layers, parameters
 * and texture rectangle, and ask for a repaint only when something changed. updatePaintNode, on
 * the rendering side, turns them into one textured quad: the node is made once and reused, and its
 * material is refilled with the layer and optional source textures on every update. The item also
 * repaints whenever either provider's texture changes.
 */
#include "effect_item.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGTexture>
#include <QSGTextureProvider>

namespace zuna {
namespace {

// Layers render their items when asked for their pixels: before the frame
// is drawn, as Qt Quick's own texture nodes do.
class EffectNode final : public QSGGeometryNode {
public:
    // Preprocess runs before the frame is drawn. A dynamic texture therefore renders its item
    // first, using the textures the last updatePaintNode put into the material.
    EffectNode() { setFlag(UsePreprocess, true); }
    void preprocess() override {
        auto* m = static_cast<EffectMaterial*>(material());
        for (QSGTexture* t : {m->layer, m->source}) {
            if (auto* dynamic = qobject_cast<QSGDynamicTexture*>(t)) dynamic->updateTexture();
        }
    }
};

}  // namespace

EffectItem::EffectItem(EffectMaterial::Kind kind, QQuickItem* parent)
    : QQuickItem(parent), kind_(kind) {
    setFlag(ItemHasContents, true);
}

void EffectItem::setLayers(QQuickItem* layer, QQuickItem* source) {
    if (layer == layer_ && source == source_) return;
    layer_ = layer;
    source_ = source;
    update();
}

void EffectItem::setParams(const EffectParams& params) {
    if (params == params_) return;
    params_ = params;
    update();
}

void EffectItem::setTextureRect(const QRectF& rect) {
    if (rect == textureRect_) return;
    textureRect_ = rect;
    update();
}

QSGNode* EffectItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // Texture providers are only handed out here, on the rendering side.
    QSGTextureProvider* layer =
        layer_ && layer_->isTextureProvider() ? layer_->textureProvider() : nullptr;
    QSGTextureProvider* source =
        source_ && source_->isTextureProvider() ? source_->textureProvider() : nullptr;
    // With no layer texture, or with a zero or negative width or height, the node is dropped.
    // Nothing draws until a later update finds all of them present.
    if (!layer || !layer->texture() || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    // A layer that rendered anew is drawn again.
    for (QSGTextureProvider* p : {layer, source}) {
        if (p) {
            // UniqueConnection keeps repeated paint updates from stacking duplicate connections.
            // Queued delivery makes update() run in the item's own thread rather than from the
            // render thread.
            connect(p, &QSGTextureProvider::textureChanged, this, &QQuickItem::update,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        }
    }
    auto* node = static_cast<EffectNode*>(old);
    if (!node) {
        node = new EffectNode();
        node->setGeometry(new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4));
        node->setMaterial(new EffectMaterial(kind_));
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
    }
    // The quad covers the item from 0,0 to width by height and samples only textureRect_ of the
    // layer. The default of 0,0,1,1 shows the whole texture.
    QSGGeometry::updateTexturedRectGeometry(node->geometry(), QRectF(0, 0, width(), height()),
                                            textureRect_);
    auto* material = static_cast<EffectMaterial*>(node->material());
    material->params = params_;
    // One device pixel in item units: at a ratio of 2 the soft edge is 0.5 units wide. Without a
    // window it is 1.
    material->edgeWidth = window() ? float(1.0 / window()->effectiveDevicePixelRatio()) : 1.0f;
    material->layer = layer->texture();
    material->source = source ? source->texture() : nullptr;
    node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
    return node;
}

}  // namespace zuna
