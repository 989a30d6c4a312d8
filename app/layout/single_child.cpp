/*
 * Lays out and measures the single-child boxes: padding, align, extra constraints, aspect ratio,
 * and intrinsic width or height. Each layout function sizes the child, places it with setOffset
 * and returns the box's own size. Most have a matching intrinsic function that answers the same
 * size question without laying anything out. The private helpers give a missing child the smallest
 * allowed size or a zero intrinsic, so a null child works everywhere.
 */
#include "single_child.h"

#include <algorithm>
#include <cmath>

#include "axis.h"
#include "box_constraints.h"
#include "spread.h"

namespace zuna {

namespace {

// The constraint on the dimension that an intrinsic question takes as given.
double givenExtent(const BoxConstraints& c, IntrinsicKind kind, double extent) {
    // Asking for a width takes a height as given, so the height is the one clamped, and vice
    // versa; e.g. with a max height of 100, a given height of 300 becomes 100.
    return measuresWidth(kind) ? constrainHeight(c, extent) : constrainWidth(c, extent);
}

double childIntrinsic(LayoutBox* child, IntrinsicKind kind, double extent) {
    // A missing child contributes nothing to any intrinsic size.
    return child ? intrinsicOf(*child, kind, extent) : 0;
}

Size layoutAtOrigin(LayoutBox* child, const BoxConstraints& constraints) {
    // Without a child the box collapses to the smallest size the constraints allow.
    if (!child) return smallest(constraints);
    const Size size = child->layout(constraints);
    child->setOffset({0, 0});
    return size;
}

// Rejects NaN, infinities, zero and negatives; the code below divides by the ratio.
bool isUsableRatio(double ratio) { return std::isfinite(ratio) && ratio > 0; }

Size aspectSize(LayoutBox* child, double ratio, const BoxConstraints& c) {
    // Tight constraints leave no choice, so the ratio is not consulted.
    if (isTight(c)) return smallest(c);
    double width = 0;
    double height = 0;
    if (hasBoundedWidth(c)) {
        width = c.maxWidth;
        height = width / ratio;
    } else if (hasBoundedHeight(c)) {
        height = c.maxHeight;
        width = height * ratio;
    } else {
        // With both dimensions unbounded, the child's max intrinsic width at unbounded height sets
        // the width.
        width = childIntrinsic(child, IntrinsicKind::MaxWidth, kUnbounded);
        height = width / ratio;
    }
    // Fit under the maxima first, then over the minima, keeping the ratio
    // until a minimum has to break it.
    if (width > c.maxWidth) {
        width = c.maxWidth;
        height = width / ratio;
    }
    // Example: ratio 2 with max width 300 and max height 100 starts at 300×150, and this step
    // lowers it to 200×100.
    if (height > c.maxHeight) {
        height = c.maxHeight;
        width = height * ratio;
    }
    if (width < c.minWidth) {
        width = c.minWidth;
        height = width / ratio;
    }
    if (height < c.minHeight) {
        height = c.minHeight;
        width = height * ratio;
    }
    // A minimum applied last can push the other dimension past its maximum; constrain clamps it
    // back at the cost of the ratio.
    return constrain(c, {width, height});
}

Size layoutIntrinsicAlong(Axis axis, LayoutBox* child, const BoxConstraints& c) {
    if (!child) return smallest(c);
    // The natural extent is asked at the largest cross extent allowed, then clamped into the main
    // range and made tight.
    const double natural =
        intrinsicOf(*child, intrinsicAlong(axis, true), maxCrossOf(axis, c));
    // Natural width 250 under a width range of 0–200 gives 200; natural 50 with a minimum of 80
    // gives 80.
    const double extent = std::max(minMainOf(axis, c), std::min(maxMainOf(axis, c), natural));
    return layoutAtOrigin(child, constraintsAlong(axis, extent, extent, minCrossOf(axis, c),
                                                  maxCrossOf(axis, c)));
}

}  // namespace

Size layoutPadding(LayoutBox* child, const EdgeInsets& padding, const BoxConstraints& constraints) {
    const double horizontal = padding.left + padding.right;
    const double vertical = padding.top + padding.bottom;
    if (!child) return constrain(constraints, {horizontal, vertical});
    // The child gets the constraints shrunk by the insets and sits past the top-left insets; the
    // insets are then added back to its size.
    const Size inner = child->layout(deflate(constraints, padding));
    child->setOffset({padding.left, padding.top});
    return constrain(constraints, {inner.width + horizontal, inner.height + vertical});
}

double paddingIntrinsic(LayoutBox* child, const EdgeInsets& padding, IntrinsicKind kind,
                        double extent) {
    const double horizontal = padding.left + padding.right;
    const double vertical = padding.top + padding.bottom;
    const bool width = measuresWidth(kind);
    // The given extent belongs to the other dimension, so that dimension's padding is taken off
    // before the child is asked.
    const double inner = shrinkExtent(extent, width ? vertical : horizontal);
    return (width ? horizontal : vertical) + childIntrinsic(child, kind, inner);
}

Size layoutAlign(LayoutBox* child, const AlignParams& params, const BoxConstraints& constraints) {
    // Loose constraints let the child be smaller than the space, so the alignment has room to
    // place it.
    const Size childSize = child ? child->layout(loosen(constraints)) : Size{};
    // A factor that is set (even to zero), or a dimension that cannot be filled, makes that
    // dimension follow the child; otherwise kUnbounded makes constrain pick the maximum.
    const bool hugWidth = params.widthFactor || !hasBoundedWidth(constraints);
    const bool hugHeight = params.heightFactor || !hasBoundedHeight(constraints);
    const Size size = constrain(
        constraints, {hugWidth ? childSize.width * params.widthFactor.value_or(1) : kUnbounded,
                      hugHeight ? childSize.height * params.heightFactor.value_or(1) : kUnbounded});
    if (child) {
        // A 40-wide child centred in 100 gets x = (100 − 40) × 1 / 2 = 30.
        child->setOffset({alignWithin(size.width, childSize.width, params.alignment.x),
                          alignWithin(size.height, childSize.height, params.alignment.y)});
    }
    return size;
}

double alignIntrinsic(LayoutBox* child, const AlignParams& params, IntrinsicKind kind, double extent) {
    const auto factor = measuresWidth(kind) ? params.widthFactor : params.heightFactor;
    // With no factor set, the child's intrinsic passes through unchanged.
    return childIntrinsic(child, kind, extent) * factor.value_or(1);
}

Size layoutConstrained(LayoutBox* child, const BoxConstraints& additional,
                       const BoxConstraints& constraints) {
    return layoutAtOrigin(child, enforce(additional, constraints));
}

double constrainedIntrinsic(LayoutBox* child, const BoxConstraints& additional,
                            IntrinsicKind kind, double extent) {
    // The given extent is clamped by the extra constraints of the other dimension first, and the
    // child's answer by those of the measured dimension.
    const double natural = childIntrinsic(child, kind, givenExtent(additional, kind, extent));
    return measuresWidth(kind) ? constrainWidth(additional, natural)
                               : constrainHeight(additional, natural);
}

Size layoutAspectRatio(LayoutBox* child, double ratio, const BoxConstraints& constraints) {
    if (!isUsableRatio(ratio)) return layoutAtOrigin(child, constraints);
    // The computed size is made tight, so the child has to take it.
    return layoutAtOrigin(child, tight(aspectSize(child, ratio, constraints)));
}

double aspectRatioIntrinsic(LayoutBox* child, double ratio, IntrinsicKind kind, double extent) {
    // Without a usable ratio or a finite given extent, the child's own intrinsic is used.
    if (!isUsableRatio(ratio) || !std::isfinite(extent)) return childIntrinsic(child, kind, extent);
    // Ratio 1.5 at a given height of 40 gives width 60, and at a given width of 60 gives height
    // 40.
    return measuresWidth(kind) ? extent * ratio : extent / ratio;
}

Size layoutIntrinsicWidth(LayoutBox* child, const BoxConstraints& constraints) {
    return layoutIntrinsicAlong(Axis::Horizontal, child, constraints);
}

Size layoutIntrinsicHeight(LayoutBox* child, const BoxConstraints& constraints) {
    return layoutIntrinsicAlong(Axis::Vertical, child, constraints);
}

}  // namespace zuna
