/*
 * Computes a bottom bar's outline as a path. It starts with the rounded box and, when a shape and
 * a non-empty button rect are given and the margin-grown button touches the bar, subtracts a
 * notch. The notch is either a circle or the guest's shape drawn around the grown box.
 * guestOutline and grown are helpers for the second case.
 */
#include "notched_outline.h"

#include <algorithm>

#include "controls/paint/box_painter.h"

namespace zuna {
namespace {
constexpr double kFloatingButtonRadius = 16;  // a Material 3 floating button's corners

// The guest's outline in the auto notch, grown by the margin.
QPainterPath guestOutline(const OutlinedBorder& shape, const QRectF& box) {
    QPainterPath path;
    switch (shape.kind) {
        case OutlinedBorder::Kind::Circle:
            path.addEllipse(box);
            break;
        case OutlinedBorder::Kind::Stadium: {
            // A stadium's corners are half its shorter side, so its ends are full semicircles.
            const double r = std::min(box.width(), box.height()) / 2;
            path.addRoundedRect(box, r, r);
            break;
        }
        default:
            path = roundedBoxPath(box, shape.radius);
            break;
    }
    return path;
}

BorderRadius grown(BorderRadius r, double by) {
    for (Radius* c : {&r.topLeft, &r.topRight, &r.bottomLeft, &r.bottomRight}) {
        // Only rounded corners grow, so square corners stay square; a 16 corner with a margin of 4
        // becomes 20.
        if (c->x > 0) c->x += by;
        if (c->y > 0) c->y += by;
    }
    return r;
}
}  // namespace

QPainterPath notchedOutline(const QRectF& bar, const BorderRadius& radius,
                            const std::optional<NotchedShape>& shape,
                            const std::optional<QRectF>& button, double margin) {
    QPainterPath outline = roundedBoxPath(bar, radius);
    if (!shape || !button || button->isEmpty()) return outline;
    const QRectF guest = button->adjusted(-margin, -margin, margin, margin);
    if (!guest.intersects(bar)) return outline;
    QPainterPath notch;
    if (shape->kind == NotchedShape::Kind::Circular) {
        // The circle round the button's middle, as wide as the button.
        const double r = std::max(button->width(), button->height()) / 2 + margin;
        notch.addEllipse(button->center(), r, r);
    } else {
        OutlinedBorder guestShape = shape->guest.value_or(
            OutlinedBorder{OutlinedBorder::Kind::RoundedRectangle,
                           BorderRadius::all(Radius::circular(kFloatingButtonRadius))});
        guestShape.radius = grown(guestShape.radius, margin);
        notch = guestOutline(guestShape, guest);
    }
    // Subtraction removes only the part of the notch that overlaps the bar, leaving the rest of
    // the outline intact.
    return outline.subtracted(notch);
}

}  // namespace zuna
