#pragma once

#include <QRectF>
#include <QSizeF>
#include <memory>
#include <optional>

#include "utils/parsers/effects.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"

class QQuickItem;

namespace zuna {

class Backdrop;
class BackdropBlend;
class BackdropBlur;
class ItemFactory;
class ShapedLayer;

// What a box's painted effects depend on.
struct BoxEffectsLook {
    ClipBehavior clip = ClipBehavior::None;
    bool circle = false;
    BorderRadius radius{};
    std::optional<ColorFilter> colorFilter;
    std::optional<Blur> blur;
    std::optional<BlendMode> blendMode;  // of the decoration over the backdrop
    QQuickItem* decoration = nullptr;    // the item drawing it, inside body()
    double overhang = 0;                 // how far the decoration draws outside the box
};

// The painted effects of a box (a Container): its content clipped to the
// box's shape, a colour filter over all of it, a blurred backdrop under it
// and its decoration blended with the backdrop. Items of the box go into
// body() (its decoration) and content() (its children); each effect exists
// only while it is asked for.
class BoxEffects {
public:
    BoxEffects(ItemFactory& items, QQuickItem* root);
    ~BoxEffects();
    BoxEffects(const BoxEffects&) = delete;
    BoxEffects& operator=(const BoxEffects&) = delete;

    QQuickItem* body() const { return body_; }
    QQuickItem* content() const { return content_; }

    void setLook(const BoxEffectsLook& look);
    // The box's size and where its content lies in it: content that keeps
    // clear of the rounded corners needs only the cheap rectangular clip.
    void setGeometry(QSizeF size, const QRectF& content);

private:
    void apply();

    ItemFactory& items_;
    QQuickItem* root_;
    QQuickItem* body_;
    QQuickItem* content_;
    BoxEffectsLook look_;
    QSizeF size_;
    QRectF contentRect_;
    std::unique_ptr<ShapedLayer> contentClip_;
    std::unique_ptr<ShapedLayer> filter_;
    std::unique_ptr<Backdrop> backdrop_;
    std::unique_ptr<BackdropBlur> blur_;
    std::unique_ptr<BackdropBlend> blend_;
};

}  // namespace zuna
