/*
 * Caps a painted item's texture at a window-derived limit per side, and works the cap out again
 * whenever the item's size or window changes.
 */
#include "texture_bounds.h"

#include <QQuickWindow>
#include <algorithm>
#include <cmath>

namespace zuna {
namespace {

constexpr double kSmallestLimit = 2048;
constexpr double kLargestLimit = 4096;

double sideLimit(const QQuickItem& item) {
    const QQuickWindow* window = item.window();
    // Without a window the longer side counts as 0, and the clamp gives 2048; a 3000 by 2000
    // window gives 3000, and a 5120 wide one gives 4096.
    const double longer = window ? std::max(window->width(), window->height()) : 0;
    return std::clamp(longer, kSmallestLimit, kLargestLimit);
}

int boundedSide(double side, double limit) {
    if (!std::isfinite(side) || side <= 0) return 0;
    // A 10000 wide item in a 1280 wide window gets 2048, while a side of 300.4 rounds up to 301.
    return int(std::ceil(std::min(side, limit)));
}

bool exceedsTextureBound(QSizeF size, const QQuickItem& item) {
    const double limit = sideLimit(item);
    return !(size.width() <= limit && size.height() <= limit);  // NaN exceeds too
}

}  // namespace

QSize boundedTextureSize(QSizeF size, const QQuickItem& item) {
    const double limit = sideLimit(item);
    return QSize(boundedSide(size.width(), limit), boundedSide(size.height(), limit));
}

BoundedPaintedItem::BoundedPaintedItem(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void BoundedPaintedItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) boundTexture();
}

void BoundedPaintedItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickPaintedItem::itemChange(change, data);
    if (change == ItemSceneChange) boundTexture();
}

void BoundedPaintedItem::boundTexture() {
    // Within the bound the texture follows the item, as Qt Quick sizes it
    // for the display's pixel ratio.
    const QSizeF size = this->size();
    // An empty QSize lets Qt Quick size the texture from the item again once it fits; the scene
    // change matters because a new window can change the limit.
    setTextureSize(exceedsTextureBound(size, *this) ? boundedTextureSize(size, *this) : QSize());
}

}  // namespace zuna
