#include "box_effects.h"

#include <QQuickItem>
#include <algorithm>
#include <array>
#include <cmath>

#include "backdrop.h"
#include "backdrop_effects.h"
#include "shaped_layer.h"

namespace zuna {
namespace {

// The blur reads 3 sigmas each way, 64 texture pixels at most (the shader's
// limit): larger sigmas blur as much as that, and the captured margin stays
// small whatever the program asks.
constexpr double kMaxSigma = 64.0 / 3;

// Whether the content's rectangle enters a corner that the mask cuts off:
// for each rounded corner, the content's point nearest that corner (within
// the mask) lies outside the corner's circle.
bool reachesCorners(const ShapeMask& mask, const QRectF& content) {
    if (content.isEmpty()) return false;
    const QRectF& r = mask.rect;
    const QRectF inside = content.intersected(r);
    if (inside.isEmpty()) return false;
    // Corners in the mask's order, each with its x and y directions inward.
    const std::array<QPointF, 4> corners{r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    const std::array<QPointF, 4> inward{QPointF(1, 1), QPointF(-1, 1), QPointF(-1, -1), QPointF(1, -1)};
    for (size_t i = 0; i < 4; ++i) {
        const double radius = mask.radii[i];
        if (radius <= 0) continue;
        const QPointF centre = corners[i] + inward[i] * radius;
        const QPointF nearest(inward[i].x() > 0 ? inside.left() : inside.right(),
                              inward[i].y() > 0 ? inside.top() : inside.bottom());
        // Only a point inside the corner's square can be cut.
        const bool inSquare = (nearest.x() - centre.x()) * inward[i].x() < 0 &&
                              (nearest.y() - centre.y()) * inward[i].y() < 0;
        if (inSquare && std::hypot(nearest.x() - centre.x(), nearest.y() - centre.y()) > radius) return true;
    }
    return false;
}

double usableSigma(double sigma) {
    return std::isfinite(sigma) ? std::clamp(sigma, 0.0, kMaxSigma) : 0;
}

}  // namespace

BoxEffects::BoxEffects(ItemFactory& items, QQuickItem* root)
    : items_(items), root_(root), body_(new QQuickItem(root)), content_(new QQuickItem(body_)) {
    contentClip_ = std::make_unique<ShapedLayer>(items, content_);
    filter_ = std::make_unique<ShapedLayer>(items, body_);
}

BoxEffects::~BoxEffects() {
    // The effects draw from the backdrop: they go first.
    blend_.reset();
    blur_.reset();
    backdrop_.reset();
}

void BoxEffects::setLook(const BoxEffectsLook& look) {
    look_ = look;
    // The content is drawn over the decoration.
    if (look_.decoration) content_->stackAfter(look_.decoration);
    apply();
}

void BoxEffects::setGeometry(QSizeF size, const QRectF& content) {
    if (size == size_ && content == contentRect_) return;
    size_ = size;
    contentRect_ = content;
    apply();
}

void BoxEffects::apply() {
    const QRectF box(QPointF(0, 0), size_);
    body_->setSize(size_);
    content_->setSize(size_);
    std::optional<ShapeMask> clip;
    if (look_.clip != ClipBehavior::None) {
        clip = boxMask(box, look_.circle, look_.radius, look_.clip != ClipBehavior::HardEdge);
        // Content that stays clear of the cut corners loses nothing to a
        // plain rectangle, which needs no offscreen layer.
        if (!reachesCorners(*clip, contentRect_)) clip->radii = {0, 0, 0, 0};
    }
    contentClip_->set(box, clip, std::nullopt);
    const double o = look_.overhang;
    filter_->set(box.adjusted(-o, -o, o, o), std::nullopt, look_.colorFilter);

    const double sigmaX = look_.blur ? usableSigma(look_.blur->sigmaX) : 0;
    const double sigmaY = look_.blur ? usableSigma(look_.blur->sigmaY) : 0;
    const bool blurs = sigmaX > 0 || sigmaY > 0;
    const bool blends =
        look_.blendMode && *look_.blendMode != BlendMode::SrcOver && look_.decoration;
    if (!blurs) blur_.reset();
    if (!blends) blend_.reset();
    if (!blurs && !blends) {
        backdrop_.reset();
        return;
    }
    if (!backdrop_) backdrop_ = std::make_unique<Backdrop>(items_, root_);
    // The blur reads three sigmas beyond the box, so its edges see what lies there.
    const double margin = std::ceil(3 * std::max(sigmaX, sigmaY));
    const QRectF area = box.adjusted(-margin, -margin, margin, margin);
    backdrop_->setArea(area);
    if (blurs) {
        if (!blur_) blur_ = std::make_unique<BackdropBlur>(items_, root_, *backdrop_);
        blur_->set(box, sigmaX, sigmaY, boxMask(box, look_.circle, look_.radius, true));
    }
    if (blends) {
        if (!blend_) blend_ = std::make_unique<BackdropBlend>(items_, look_.decoration, *backdrop_);
        blend_->set(area, box, int(*look_.blendMode));
    }
}

}  // namespace zuna
