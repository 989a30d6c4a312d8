#pragma once

#include <QQuickItem>
#include <optional>

#include "utils/parsers/decoration.h"

namespace zuna {

class ImageCache;
class PaintedDecoration;

// Draws a box decoration under its siblings. Plain decorations (a colour,
// corners, a uniform border, shadows of normal blur) become scene-graph
// geometry, which costs no texture and batches with its neighbours;
// decorations with gradients, images or other borders are painted.
class DecorationItem : public QQuickItem {
    Q_OBJECT
public:
    explicit DecorationItem(QQuickItem* parent = nullptr);
    ~DecorationItem() override;
    // Where network images come from; without it they are not fetched.
    // Set before the decoration that needs it.
    void setImageCache(ImageCache* images);
    // Redraws only when the decoration really changed.
    void setDecoration(const std::optional<BoxDecoration>& decoration);
    // Where the box itself lies, in the parent's coordinates.
    void setBox(const QRectF& box);

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

private:
    void place();

    std::optional<BoxDecoration> decoration_;
    bool plain_ = true;
    QRectF box_;
    double overhang_ = 0;
    PaintedDecoration* painted_ = nullptr;
    ImageCache* images_ = nullptr;
};

}  // namespace zuna
