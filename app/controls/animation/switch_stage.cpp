#include "switch_stage.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "controls/effects/effect_item.h"
#include "controls/effects/layer_source.h"
#include "controls/paint/frame_ticker.h"

namespace zuna {
namespace {

// More outgoing views than this, from switches in quick succession, only
// cost layers: the oldest go at once.
constexpr size_t kMostOutgoing = 3;

}  // namespace

// One layer of the content and the item that draws it. `progress` runs 0..1
// towards fully shown: up while coming in, down while going out.
struct SwitchStage::View {
    QPointer<QQuickItem> layer;
    QPointer<EffectItem> effect;
    QSizeF size;
    double progress = 1;
    bool incoming = true;
    uint64_t bornSync = 0;
    ~View() {
        delete effect.data();
        delete layer.data();
    }
};

SwitchStage::SwitchStage(ItemFactory& items, QQuickItem* parent, std::function<void()> relayout)
    : items_(items),
      relayout_(std::move(relayout)),
      parent_(parent),
      content_(new QQuickItem(parent)),
      ticker_(std::make_unique<FrameTicker>(*parent, [this] { tick(); })) {
    // A synchronisation after a layer was made means its pixels are drawn
    // in that frame, before any later change of it takes effect. Counted on
    // the rendering thread while this one waits for it, so never at once.
    auto watch = [this](QQuickWindow* window) {
        if (window) {
            QObject::connect(
                window, &QQuickWindow::afterSynchronizing, ticker_.get(), [this] { ++syncs_; },
                Qt::DirectConnection);
        }
    };
    QObject::connect(parent_, &QQuickItem::windowChanged, ticker_.get(), watch);
    watch(parent_->window());
    views_.push_back(makeLiveView());
}

SwitchStage::~SwitchStage() = default;

std::unique_ptr<SwitchStage::View> SwitchStage::makeLiveView() {
    auto view = std::make_unique<View>();
    view->layer = makeLayer(items_, parent_, content_, true);
    view->effect = new EffectItem(EffectMaterial::Kind::Layer, parent_);
    view->effect->setLayers(view->layer);
    view->effect->setTransformOrigin(QQuickItem::Center);
    view->bornSync = syncs_;
    return view;
}

bool SwitchStage::moving() const {
    return std::any_of(views_.begin(), views_.end(), [](const auto& v) {
        return v->incoming ? v->progress < 1 : v->progress > 0;
    });
}

void SwitchStage::switchContent(const SwitchTransition& transition) {
    transition_ = transition;
    View& live = *views_.back();
    // A layer that has not been drawn yet holds no pixels to keep: the
    // change just joins the content coming in.
    if (!parent_->window() || syncs_ == live.bornSync) return;
    live.layer->setProperty("live", false);
    live.incoming = false;
    auto incoming = makeLiveView();
    incoming->progress = 0;
    views_.push_back(std::move(incoming));
    const size_t outgoing = views_.size() - 1;
    if (outgoing > kMostOutgoing)
        views_.erase(views_.begin(), views_.begin() + (outgoing - kMostOutgoing));
    for (const auto& v : views_)
        show(*v);
    lastMs_ = ticker_->elapsed();
    ticker_->setWanted(true);
    place(contentSize_, area_);
}

void SwitchStage::tick() {
    const int64_t now = ticker_->elapsed();
    const int64_t dt = std::max<int64_t>(0, now - lastMs_);
    lastMs_ = now;
    for (const auto& v : views_) {
        const int64_t span =
            std::max<int64_t>(1, v->incoming ? transition_.inMs : transition_.outMs);
        const double step = double(dt) / double(span);
        v->progress = std::clamp(v->progress + (v->incoming ? step : -step), 0.0, 1.0);
        show(*v);
    }
    // Views that went out are dropped (the live one is always coming in);
    // the stage may shrink.
    const size_t before = views_.size();
    std::erase_if(views_, [](const auto& v) { return !v->incoming && v->progress <= 0; });
    if (!moving()) ticker_->setWanted(false);
    if (views_.size() != before && relayout_) relayout_();
}

void SwitchStage::show(View& v) {
    const double t =
        transformCurve(v.incoming ? transition_.inCurve : transition_.outCurve, v.progress);
    v.effect->setOpacity(transition_.kind == SwitchTransition::Kind::Fade ? std::clamp(t, 0.0, 1.0)
                                                                          : 1.0);
    v.effect->setRotation(transition_.kind == SwitchTransition::Kind::Rotation ? 360 * t : 0);
    v.effect->setScale(transition_.kind == SwitchTransition::Kind::Scale ? t : 1);
}

QSizeF SwitchStage::naturalSize(QSizeF contentSize) const {
    QSizeF size = contentSize;
    for (size_t i = 0; i + 1 < views_.size(); ++i)
        size = size.expandedTo(views_[i]->size);
    return size;
}

void SwitchStage::place(QSizeF contentSize, QSizeF area) {
    contentSize_ = contentSize;
    area_ = area;
    View& live = *views_.back();
    live.size = contentSize;
    setLayerRect(live.layer, QRectF(QPointF(0, 0), contentSize));
    auto centred = [&area](QSizeF size) {
        return QPointF((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
    };
    content_->setPosition(centred(contentSize));
    content_->setSize(contentSize);
    for (const auto& v : views_) {
        v->effect->setPosition(centred(v->size));
        v->effect->setSize(v->size);
    }
}

}  // namespace zuna
