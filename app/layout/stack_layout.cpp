/*
 * Lays out a stack in two passes. First each unpositioned child is laid out under constraints
 * chosen by the fit, and the stack takes the largest of their sizes within the constraints. Then
 * positioned children are laid out against that final size, and every child is offset from its
 * edges or by the alignment. Positioned children never affect the stack's size.
 */
#include "stack_layout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "box_constraints.h"
#include "spread.h"

namespace zuna {

namespace {

BoxConstraints unpositionedConstraints(StackFit fit, const BoxConstraints& c) {
    switch (fit) {
        case StackFit::Loose: return loosen(c);
        case StackFit::Expand:
            // An unbounded dimension cannot be filled; it stays as it came.
            return {hasBoundedWidth(c) ? c.maxWidth : c.minWidth, c.maxWidth,
                    hasBoundedHeight(c) ? c.maxHeight : c.minHeight, c.maxHeight};
        case StackFit::Passthrough: return c;
    }
    return c;
}

// Both edges fix the extent; otherwise a set extent is tight and a missing one free.
std::pair<double, double> positionedExtent(std::optional<double> start, std::optional<double> end,
                                           std::optional<double> extent, double stackExtent) {
    if (start && end) {
        // With both edges set, the child is exactly the gap between them, never negative, and any
        // set size is ignored; e.g. left 10 and right 20 in a 100-wide stack give 70.
        const double fixed = std::max(0.0, stackExtent - *start - *end);
        return {fixed, fixed};
    }
    if (extent) return {*extent, *extent};
    // One edge or none, and no size: anything from zero up.
    return {0, kUnbounded};
}

double positionedStart(std::optional<double> start, std::optional<double> end, double childExtent,
                       double stackExtent, double alignment) {
    if (start) return *start;
    // Only an end edge: the child's far side sits that far from the stack's end.
    if (end) return stackExtent - *end - childExtent;
    // No edge on this axis, e.g. a child with only a width: the stack's alignment places it.
    return alignWithin(stackExtent, childExtent, alignment);
}

}  // namespace

Size layoutStack(const StackParams& params, std::span<const StackItem> items,
                 const BoxConstraints& constraints) {
    const BoxConstraints inner = unpositionedConstraints(params.fit, constraints);
    std::vector<Size> sizes(items.size());
    bool anyUnpositioned = false;
    // Starting from the smallest allowed size keeps the minima even when children are small or
    // absent.
    Size size = smallest(constraints);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].isPositioned()) continue;
        anyUnpositioned = true;
        sizes[i] = items[i].box->layout(inner);
        size.width = std::max(size.width, sizes[i].width);
        size.height = std::max(size.height, sizes[i].height);
    }
    // With only positioned children there is nothing to size by, so bounded dimensions take their
    // maximum.
    if (!anyUnpositioned) {
        if (hasBoundedWidth(constraints)) size.width = constraints.maxWidth;
        if (hasBoundedHeight(constraints)) size.height = constraints.maxHeight;
    }
    size = constrain(constraints, size);

    // Right-to-left mirrors the horizontal alignment, so start (−1) lands on the right; edges stay
    // physical.
    const double alignX = params.rtl ? -params.alignment.x : params.alignment.x;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const StackItem& item = items[i];
        if (item.isPositioned()) {
            const auto [minW, maxW] =
                positionedExtent(item.left, item.right, item.width, size.width);
            const auto [minH, maxH] =
                positionedExtent(item.top, item.bottom, item.height, size.height);
            // This needs the final stack size, which is why positioned children wait for the first
            // pass.
            sizes[i] = item.box->layout({minW, maxW, minH, maxH});
        }
        // Unpositioned children also pass through positionedStart; with no edges it reduces to the
        // alignment.
        item.box->setOffset(
            {positionedStart(item.left, item.right, sizes[i].width, size.width, alignX),
             positionedStart(item.top, item.bottom, sizes[i].height, size.height,
                             params.alignment.y)});
    }
    return size;
}

double stackIntrinsic(std::span<const StackItem> items, IntrinsicKind kind, double extent) {
    double result = 0;
    for (const StackItem& item : items) {
        if (!item.isPositioned()) result = std::max(result, intrinsicOf(*item.box, kind, extent));
    }
    return result;
}

}  // namespace zuna
