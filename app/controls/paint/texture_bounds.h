#pragma once

#include <QQuickPaintedItem>
#include <QSize>

class QQuickItem;

namespace zuna {

// The texture an item may ask for: its own size, at most a side's limit on
// each side. The limit is the window's longer side, between 2048 and 4096
// pixels: a box the program made absurdly big is drawn at a lower
// resolution instead of asking for an image that no memory holds, or one
// that a software renderer would spend seconds on every frame. Non-finite
// sizes give none.
QSize boundedTextureSize(QSizeF size, const QQuickItem& item);

// A painted item whose texture keeps within that bound; every painted item
// of the client derives from it. Painting still happens in the item's own
// coordinates: only the texture is smaller.
class BoundedPaintedItem : public QQuickPaintedItem {
public:
    explicit BoundedPaintedItem(QQuickItem* parent = nullptr);

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void boundTexture();
};

}  // namespace zuna
