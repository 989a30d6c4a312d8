#pragma once

#include <QImage>
#include <QQuickItem>

#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"

namespace zuna {

// Draws one image as a texture, fitted, aligned and tiled in the item's box.
// Setting a new image costs no painting on the UI thread: the pixels go to
// the GPU when the scene graph next syncs.
class RasterItem final : public QQuickItem {
public:
    struct Look {
        BoxFit fit = BoxFit::ScaleDown;
        Alignment alignment{};
        ImageRepeat repeat = ImageRepeat::NoRepeat;
        bool smooth = true;     // filter quality above none
        double scale = 1.0;     // image pixels per logical pixel
        friend bool operator==(const Look&, const Look&) = default;
    };

    explicit RasterItem(QQuickItem* parent = nullptr);

    void setImage(const QImage& image);
    const QImage& image() const { return image_; }
    void setLook(const Look& look);
    // The image's size in logical pixels; empty without an image.
    QSizeF logicalSize() const;

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    QImage image_;
    Look look_;
    bool imageChanged_ = false;
};

}  // namespace zuna
