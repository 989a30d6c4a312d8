/*
 * Cross-fades a theme change by grabbing the window, cutting out the page's rectangle and laying
 * that image over the page as a child item whose opacity an animation lowers through the given
 * curve. start() owns both the overlay item and the animation. When the animation finishes, the
 * overlay is released, so the page shows only the new theme and running() turns false. The
 * destructor stops the animation before the members go.
 */
#include "theme_fade.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QVariantAnimation>
#include <algorithm>

namespace zuna {
namespace {

// Shows one image, stretched over the item.
class FrameItem final : public QQuickItem {
public:
    FrameItem(QImage frame, QQuickItem* parent) : frame_(std::move(frame)) {
        setFlag(ItemHasContents);
        setParentItem(parent);
    }

protected:
    // The node is made on the first sync only; later syncs just stretch it to the item's current
    // bounds, so a resize uploads nothing new.
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override {
        auto* node = static_cast<QSGImageNode*>(old);
        if (!node) {
            node = window()->createImageNode();
            node->setTexture(window()->createTextureFromImage(frame_));
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
            // This branch runs once per node, so the image is never read again and only the
            // texture keeps the pixels.
            frame_ = QImage();  // uploaded; the texture holds it now
        }
        node->setRect(boundingRect());
        return node;
    }

private:
    QImage frame_;
};

}  // namespace

ThemeFade::ThemeFade(QQuickItem& page) : page_(page) {}

ThemeFade::~ThemeFade() {
    if (animation_) animation_->stop();
}

bool ThemeFade::running() const {
    return animation_ && animation_->state() == QAbstractAnimation::Running;
}

void ThemeFade::start(Duration duration, Curve curve) {
    // Duration counts microseconds: 250000 gives 250 ms, and anything under 1000 truncates to 0
    // and skips the fade.
    const int ms = int(duration.microseconds / 1000);
    QQuickWindow* window = page_.window();
    if (ms <= 0 || !window || !window->isExposed() || page_.width() <= 0 || page_.height() <= 0) return;
    // The window as last laid out (with any fade under way in it), cut to the page.
    const QRectF scene = page_.mapRectToScene(page_.boundingRect());
    const QImage shown = window->grabWindow();
    // The grab is in device pixels. A 1600-wide grab of an 800-wide window gives ratio 2, so the
    // page's scene rectangle is doubled before the cut. max(1, …) guards a zero-width window.
    const qreal ratio = shown.width() / qreal(std::max(1, window->width()));
    QImage frame = shown.copy(QRectF(scene.topLeft() * ratio, scene.size() * ratio).toRect());
    if (frame.isNull()) return;
    if (animation_) animation_->stop();
    // Replacing overlay_ drops the previous image item, so a restarted fade begins from the frame
    // grabbed just now, old fade included.
    overlay_ = std::make_unique<FrameItem>(std::move(frame), &page_);
    overlay_->setSize(page_.size());
    // 1e6 lies over the page's controls and just under the semantics overlay at 1e6 + 1.
    overlay_->setZ(1e6);
    animation_ = std::make_unique<QVariantAnimation>();
    animation_->setDuration(ms);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    QQuickItem* overlay = overlay_.get();
    // The overlay is the connection's context, so values stop reaching it once it is destroyed;
    // opacity falls as the curved progress rises.
    QObject::connect(animation_.get(), &QVariantAnimation::valueChanged, overlay, [overlay, curve](const QVariant& v) {
        overlay->setOpacity(1.0 - transformCurve(curve, v.toDouble()));
    });
    // The animation object stays after this; running() reads its stopped state until the next
    // start.
    QObject::connect(animation_.get(), &QVariantAnimation::finished, overlay, [this] {
        overlay_.reset();
    });
    animation_->start();
}

}  // namespace zuna
