/*
 * Paints an arbitrary outline: each shadow as stacked strokes of the shifted outline, then the
 * outline filled on top. set stores the outline, colour and shadows and asks for a repaint only
 * when one of them changed.
 */
#include "notched_surface.h"

#include <QPainter>
#include <cmath>

#include "controls/paint/qt_types.h"

namespace zuna {
namespace {
// A shadow's blur as this many fading outlines.
constexpr int kBlurSteps = 6;
}  // namespace

NotchedSurface::NotchedSurface(QQuickItem* parent) : BoundedPaintedItem(parent) {}

void NotchedSurface::set(const QPainterPath& outline, Color color, std::vector<BoxShadow> shadows) {
    // Returning early on equal input avoids a repaint each time layout sets the same surface.
    if (outline == outline_ && color == color_ && shadows == shadows_) return;
    outline_ = outline;
    color_ = color;
    shadows_ = std::move(shadows);
    update();
}

void NotchedSurface::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    for (const BoxShadow& shadow : shadows_) {
        // Wider, fainter strokes of the outline stand in for the blur.
        const QPainterPath moved = outline_.translated(shadow.offset.x, shadow.offset.y);
        const double blur = std::max(1.0, shadow.blurRadius);
        // With blur 12 the strokes are 12, 10, 8, 6, 4 and 2 wide, each at a sixth of the shadow's
        // alpha. They overlap most near the outline, so the shadow is darkest there and fades
        // outward.
        for (int i = kBlurSteps; i > 0; --i) {
            QColor c = toQColor(shadow.color);
            c.setAlphaF(c.alphaF() / kBlurSteps);
            QPen pen(c, blur * i / kBlurSteps);
            pen.setJoinStyle(Qt::RoundJoin);
            painter->strokePath(moved, pen);
        }
    }
    // The fill comes last so it covers the inner half of every stroke, leaving only the outer fade
    // visible.
    painter->fillPath(outline_, toQColor(color_));
}

}  // namespace zuna
