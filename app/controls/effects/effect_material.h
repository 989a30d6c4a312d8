#pragma once

#include <QColor>
#include <QRectF>
#include <QSGMaterial>
#include <QVector2D>
#include <array>
#include <optional>

class QSGTexture;

namespace zuna {

// A rounded rectangle that keeps pixels in; hard-edged or antialiased.
struct ShapeMask {
    QRectF rect;
    std::array<float, 4> radii{};  // top-left, top-right, bottom-right, bottom-left
    bool antiAlias = true;
    friend bool operator==(const ShapeMask&, const ShapeMask&) = default;
};

// What an effect's shaders read besides the scene graph's matrix and opacity.
struct EffectParams {
    std::optional<ShapeMask> mask;
    int blendMode = -1;   // BlendMode of the source over the layer; -1: none
    QColor color;         // the source when there is no source texture
    float sigma = 0;      // blur: in texture pixels
    QVector2D texelStep;  // blur: one texture pixel along the pass
    friend bool operator==(const EffectParams&, const EffectParams&) = default;
};

// Draws a layer texture through one of our shaders: the layer shader
// (blend with a colour or a second texture, then mask) or one blur pass.
class EffectMaterial final : public QSGMaterial {
public:
    enum class Kind { Layer, Blur };
    explicit EffectMaterial(Kind kind);

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial* other) const override;

    Kind kind;
    EffectParams params;
    float edgeWidth = 1;  // the soft edge, one device pixel in item units
    QSGTexture* layer = nullptr;
    QSGTexture* source = nullptr;
};

}  // namespace zuna
