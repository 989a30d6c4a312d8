/*
 * Draws a pressable Material surface as five sibling items under one parent: fill and shadow, ink,
 * content, outline and focus ring. Members are initialised in declaration order, which is also the
 * order the items are created in. setLook and setFocusRing store their input, return early when
 * nothing changed, and otherwise redraw through place at the last size. place decorates every part
 * for a box at the parent's origin and grows the ring outward past it.
 */
#include "button_frame.h"

#include <QQuickItem>
#include <algorithm>

#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"

namespace zuna {
namespace {

// The focus ring: 3 wide, 2 clear of the surface.
constexpr double kRingWidth = 3;
// The ring stands 5 outside each edge (gap 2 plus width 3), so a 100 by 40 box gets a 110 by 50
// ring.
constexpr double kRingGap = 2;

// Stadium and circle shapes round every corner by half the shorter side, e.g. 20 for a 100 by 40
// box; every other kind keeps its own radii.
BorderRadius cornersOf(const OutlinedBorder& shape, Size size) {
    if (shape.kind == OutlinedBorder::Kind::Stadium || shape.kind == OutlinedBorder::Kind::Circle)
        return BorderRadius::all(Radius::circular(std::min(size.width, size.height) / 2));
    return shape.radius;
}

}  // namespace

// Each part is created directly under parent, and the parent owns them.
ButtonFrame::ButtonFrame(QQuickItem* parent)
    : surface_(new DecorationItem(parent)),
      ink_(new InkItem(parent)),
      content_(new QQuickItem(parent)),
      outline_(new DecorationItem(parent)),
      ring_(new DecorationItem(parent)) {}

void ButtonFrame::setLook(const Look& look) {
    // An equal look returns early, so no part is redrawn.
    if (look == look_) return;
    look_ = look;
    ink_->setLook(look.ink);
    content_->setClip(look.clip);
    // Opacity goes on the fill, the content and the outline only; the ink and the focus ring keep
    // theirs.
    for (QQuickItem* part : {static_cast<QQuickItem*>(surface_), content_, static_cast<QQuickItem*>(outline_)})
        part->setOpacity(look.opacity);
    // Redraws at the size of the last place call, or the default Size before the first one.
    place(size_);
}

void ButtonFrame::setFocusRing(bool on, Color color) {
    if (on == ringOn_ && color == ringColor_) return;
    ringOn_ = on;
    ringColor_ = color;
    place(size_);
}

void ButtonFrame::place(Size size) {
    size_ = size;
    const QRectF box(0, 0, size.width, size.height);
    SurfaceLook surface;
    surface.shape = look_.shape;
    surface.color = look_.background;
    surface.elevation = look_.elevation;
    surface.shadowColor = look_.shadow;
    surface_->setDecoration(surfaceDecoration(surface, size));
    surface_->setBox(box);
    ink_->setPosition(QPointF(0, 0));
    ink_->setSize(QSizeF(size.width, size.height));
    ink_->setShape(cornersOf(look_.shape, size), look_.shape.kind == OutlinedBorder::Kind::Circle);
    content_->setSize(QSizeF(size.width, size.height));
    outline_->setDecoration(surfaceOutline(look_.shape, size));
    outline_->setBox(box);
    // With the ring off its decoration is cleared after the other parts are drawn, so the early
    // return skips only the ring.
    if (!ringOn_) {
        ring_->setDecoration(std::nullopt);
        return;
    }
    const double grow = kRingGap + kRingWidth;
    const Size ringSize{size.width + 2 * grow, size.height + 2 * grow};
    OutlinedBorder ring = look_.shape;
    // Stadium and circle rings keep their kind and take their size from ringSize. Every other kind
    // becomes a rounded rectangle whose corners grow by 5 so the ring runs parallel to the
    // surface, e.g. a corner of 4 becomes 9.
    if (ring.kind != OutlinedBorder::Kind::Stadium && ring.kind != OutlinedBorder::Kind::Circle) {
        ring.kind = OutlinedBorder::Kind::RoundedRectangle;
        BorderRadius r = cornersOf(look_.shape, size);
        for (Radius* corner : {&r.topLeft, &r.topRight, &r.bottomLeft, &r.bottomRight})
            *corner = Radius{corner->x + grow, corner->y + grow};
        ring.radius = r;
    }
    ring.side = BorderSide{ringColor_, kRingWidth};
    ring_->setDecoration(surfaceOutline(ring, ringSize));
    // The ring's box starts at -5,-5, so it reaches past the parent's origin on every side.
    ring_->setBox(QRectF(-grow, -grow, ringSize.width, ringSize.height));
}

}  // namespace zuna
