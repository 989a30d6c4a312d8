#include "box_effects.h"

#include <QQuickItem>
#include <algorithm>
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

void BoxEffects::setSize(QSizeF size) {
    if (size == size_) return;
    size_ = size;
    apply();
}

void BoxEffects::apply() {
    const QRectF box(QPointF(0, 0), size_);
    body_->setSize(size_);
    content_->setSize(size_);
    std::optional<ShapeMask> clip;
    if (look_.clip != ClipBehavior::None) {
        clip = boxMask(box, look_.circle, look_.radius, look_.clip != ClipBehavior::HardEdge);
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
