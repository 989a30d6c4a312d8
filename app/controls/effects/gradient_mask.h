#pragma once

#include <QRectF>
#include <optional>

#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"
#include "utils/parsers/gradients.h"

class QQuickItem;

namespace zuna {

class DecorationItem;
class EffectItem;
class ItemFactory;

// Lays a gradient over what the items under content() draw and combines
// the two with a blend mode, the gradient being the source and the content
// the destination. Both are rendered into layers and our layer shader
// draws the blend in their place, so the content's own pixels are masked;
// the content still takes pointer input as it is.
class GradientMask {
public:
    GradientMask(ItemFactory& items, QQuickItem* parent);
    ~GradientMask();
    GradientMask(const GradientMask&) = delete;
    GradientMask& operator=(const GradientMask&) = delete;

    QQuickItem* content() const { return content_; }

    void setGradient(const Gradient& gradient);
    void setBlendMode(BlendMode mode);
    // Clips the result to rounded corners; none: the plain box.
    void setRadius(const std::optional<BorderRadius>& radius);
    // The size of the content's box, which the result covers.
    void setSize(QSizeF size);
    // Where the gradient's own box lies, relative to the content's box: the
    // box itself, or a band larger than it that moves across it.
    void setGradientBox(const QRectF& box);

private:
    void applyParams();

    QQuickItem* content_;
    QQuickItem* gradientArea_;  // the content's box, holding the gradient
    DecorationItem* gradient_;
    QQuickItem* contentLayer_;
    QQuickItem* gradientLayer_;
    EffectItem* effect_;
    BlendMode mode_ = BlendMode::Modulate;
    std::optional<BorderRadius> radius_;
    QSizeF size_;
};

}  // namespace zuna
