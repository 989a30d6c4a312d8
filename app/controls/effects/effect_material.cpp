/*
 * Supplies the shaders behind EffectMaterial. The material chooses the layer or blur fragment
 * shader by its kind. Each time a node draws, the shader packs the material's params, its
 * textures, and the scene graph's matrix and opacity into one uniform block and the sampled
 * images. Each material compares equal only to itself, so no two effects share a draw call.
 */
#include "effect_material.h"

#include <QSGMaterialShader>
#include <QSGTexture>
#include <cstring>

namespace zuna {
namespace {

// The uniform block of shaders/uniforms.glsl, std140.
struct Uniforms {
    float matrix[16];
    float opacity;
    float mode;
    float edge;
    float sigma;
    float shapeRect[4];
    float radii[4];
    float color[4];
    float texelStep[2];
    float srcTexture;
    float pad;
};
// Counting floats gives 16 for the matrix and 20 others, that is 36 floats of 4 bytes. Any change
// to the fields must keep this size and order in step with the shader's block.
static_assert(sizeof(Uniforms) == 144);

class EffectShader final : public QSGMaterialShader {
public:
    explicit EffectShader(EffectMaterial::Kind kind) {
        setShaderFileName(VertexStage, QStringLiteral(":/zuna/effects/effect.vert.qsb"));
        setShaderFileName(FragmentStage, kind == EffectMaterial::Kind::Layer
                                             ? QStringLiteral(":/zuna/effects/layer.frag.qsb")
                                             : QStringLiteral(":/zuna/effects/blur.frag.qsb"));
    }

    bool updateUniformData(RenderState& state, QSGMaterial* newMaterial, QSGMaterial*) override {
        const auto* m = static_cast<EffectMaterial*>(newMaterial);
        const EffectParams& p = m->params;
        Uniforms u{};
        std::memcpy(u.matrix, state.combinedMatrix().constData(), sizeof u.matrix);
        u.opacity = state.opacity();
        u.mode = float(p.blendMode);
        // Three cases: -1 means no mask, the edge width means an antialiased mask, and 0 means a
        // hard-edged mask.
        u.edge = !p.mask ? -1.0f : p.mask->antiAlias ? m->edgeWidth : 0.0f;
        u.sigma = p.sigma;
        if (p.mask) {
            const QRectF& r = p.mask->rect;
            const float rect[4] = {float(r.x()), float(r.y()), float(r.width()), float(r.height())};
            std::memcpy(u.shapeRect, rect, sizeof rect);
            std::memcpy(u.radii, p.mask->radii.data(), sizeof u.radii);
        }
        const QColor& c = p.color;
        // The colour is premultiplied: pure red at alpha 0.5 becomes 0.5, 0, 0, 0.5.
        const float color[4] = {c.redF() * c.alphaF(), c.greenF() * c.alphaF(),
                                c.blueF() * c.alphaF(), c.alphaF()};
        std::memcpy(u.color, color, sizeof color);
        u.texelStep[0] = p.texelStep.x();
        u.texelStep[1] = p.texelStep.y();
        u.srcTexture = m->source ? 1.0f : 0.0f;
        QByteArray* buffer = state.uniformData();
        std::memcpy(buffer->data(), &u, sizeof u);
        // Returning true tells the scene graph the block was rewritten, which happens on every
        // draw.
        return true;
    }

    void updateSampledImage(RenderState& state, int binding, QSGTexture** texture,
                            QSGMaterial* newMaterial, QSGMaterial*) override {
        auto* m = static_cast<EffectMaterial*>(newMaterial);
        // Without a source texture the shader never samples it; the layer stands in.
        QSGTexture* t = binding == 1 || !m->source ? m->layer : m->source;
        if (!t) return;
        // The texture is committed into this frame's resource batch before it is bound.
        t->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        *texture = t;
    }
};

}  // namespace

EffectMaterial::EffectMaterial(Kind kind) : kind(kind) {
    // Unmerged, so that vertices stay in the item's coordinates, where the shape is.
    setFlag(Blending, true);
    setFlag(RequiresFullMatrix, true);
}

QSGMaterialType* EffectMaterial::type() const {
    // One static type per kind. The scene graph then makes one shader for each kind and reuses it
    // for every material of that kind.
    static QSGMaterialType layerType, blurType;
    return kind == Kind::Layer ? &layerType : &blurType;
}

QSGMaterialShader* EffectMaterial::createShader(QSGRendererInterface::RenderMode) const {
    return new EffectShader(kind);
}

int EffectMaterial::compare(const QSGMaterial* other) const {
    // Each effect draws its own layer: never batched with another.
    return this == other ? 0 : (this < other ? -1 : 1);
}

}  // namespace zuna
