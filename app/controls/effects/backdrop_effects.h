#pragma once

#include <QPointer>
#include <QRectF>
#include <optional>

#include "effect_material.h"

class QQuickItem;

namespace zuna {

class Backdrop;
class EffectItem;
class ItemFactory;

// The backdrop blurred with a two-pass Gaussian, drawn over `box` inside
// the mask, under everything else of the target (z -1).
class BackdropBlur {
public:
    BackdropBlur(ItemFactory& items, QQuickItem* target, const Backdrop& backdrop);
    ~BackdropBlur();
    BackdropBlur(const BackdropBlur&) = delete;
    BackdropBlur& operator=(const BackdropBlur&) = delete;

    // Sigmas in item units; the mask in the target's coordinates.
    void set(const QRectF& box, double sigmaX, double sigmaY, const ShapeMask& mask);

private:
    const Backdrop& backdrop_;
    QPointer<EffectItem> across_;  // first pass, into a layer
    QPointer<QQuickItem> acrossLayer_;
    QPointer<EffectItem> down_;  // second pass, shown
};

// An item (a decoration) blended with the backdrop by a blend mode instead
// of drawn over it: the item goes into a layer and our shader draws the
// blend in its place, over the box only (shadows beyond it are not drawn).
class BackdropBlend {
public:
    BackdropBlend(ItemFactory& items, QQuickItem* source, const Backdrop& backdrop);
    ~BackdropBlend();
    BackdropBlend(const BackdropBlend&) = delete;
    BackdropBlend& operator=(const BackdropBlend&) = delete;

    // The backdrop's area and the box blended, in the source's coordinates.
    void set(const QRectF& area, const QRectF& box, int blendMode);

private:
    QQuickItem* source_;
    QPointer<QQuickItem> layer_;
    QPointer<EffectItem> effect_;
};

}  // namespace zuna
