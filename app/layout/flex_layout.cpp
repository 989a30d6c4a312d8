/*
 * Lays out a row or column of children and answers its intrinsic sizes. layoutFlex first has
 * measureChildren size every child: inflexible ones first at their natural main size, then
 * flexible ones splitting what is left by their flex. crossPlacement then fixes the cross size,
 * and the loop places children in list order with the free main space spread by the alignment.
 * flexIntrinsic answers the same questions through the children's intrinsic sizes instead of
 * laying them out. Right to left mirrors main positions in a row and cross positions in a column.
 */
#include "flex_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "axis.h"
#include "box_constraints.h"
#include "spread.h"

namespace zuna {

namespace {

// Fractional shares that add up a hair past the space are not an overflow.
constexpr double kOverflowTolerance = 1e-9;

double totalGaps(const FlexParams& params, std::size_t count) {
    // One gap fewer than children: three children with spacing 8 give 16, and zero or one child
    // give none.
    return count > 1 ? params.spacing * static_cast<double>(count - 1) : 0;
}

// With an unbounded main axis there is nothing to share, so a child with flex is measured like an
// inflexible one.
bool isFlexible(const FlexItem& item, bool mainBounded) { return item.flex > 0 && mainBounded; }

// Children lay out in two passes (inflexible first, so the flexible ones know
// what is left), then are placed in list order.
struct Measured {
    std::vector<Size> sizes;
    double mainTotal = 0;
    bool flexIgnored = false;
};

Measured measureChildren(const FlexParams& params, std::span<const FlexItem> items,
                         const BoxConstraints& c) {
    const Axis axis = params.direction;
    const double maxMain = maxMainOf(axis, c);
    const double maxCross = maxCrossOf(axis, c);
    const bool mainBounded = std::isfinite(maxMain);
    // Stretch with a bounded cross axis sets the minimum to the maximum, so every child fills the
    // cross axis.
    const double minCross =
        params.cross == CrossAxisAlignment::Stretch && std::isfinite(maxCross) ? maxCross : 0;

    Measured m;
    m.sizes.resize(items.size());
    int flexTotal = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (isFlexible(items[i], mainBounded)) {
            flexTotal += items[i].flex;
            continue;
        }
        // Records that a child asked for flex but was sized by its content, which only happens
        // when the main axis is unbounded.
        m.flexIgnored = m.flexIgnored || items[i].flex > 0;
        m.sizes[i] =
            items[i].box->layout(constraintsAlong(axis, 0, kUnbounded, minCross, maxCross));
        m.mainTotal += mainOf(axis, m.sizes[i]);
    }
    if (flexTotal == 0) return m;

    // The gaps of all children come off first and the rest is clamped at zero. Example: maxMain
    // 300, inflexible total 100, three children with spacing 10 leave 180; flexes 1 and 2 then get
    // 60 and 120.
    const double free = std::max(0.0, maxMain - m.mainTotal - totalGaps(params, items.size()));
    const double perFlex = free / flexTotal;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!isFlexible(items[i], mainBounded)) continue;
        const double share = perFlex * items[i].flex;
        m.sizes[i] = items[i].box->layout(
            constraintsAlong(axis, items[i].loose ? 0 : share, share, minCross, maxCross));
        m.mainTotal += mainOf(axis, m.sizes[i]);
    }
    return m;
}

// A child without a baseline sits on its bottom edge.
double baselineOrBottom(const FlexItem& item, Size size) {
    return item.box->baseline().value_or(size.height);
}

struct CrossPlacement {
    double size = 0;
    double maxAboveBaseline = 0;  // only for baseline-aligned rows
};

CrossPlacement crossPlacement(const FlexParams& params, std::span<const FlexItem> items,
                              const Measured& m, const BoxConstraints& c) {
    const Axis axis = params.direction;
    const double maxCross = maxCrossOf(axis, c);
    // Stretch with a bounded cross axis needs no scan, because every child was already made that
    // tall; no baseline offset is kept.
    if (params.cross == CrossAxisAlignment::Stretch && std::isfinite(maxCross)) return {maxCross, 0};

    CrossPlacement p;
    double maxBelowBaseline = 0;
    // Baseline alignment applies only to rows; a column with Baseline just takes the largest cross
    // size.
    const bool byBaseline =
        params.cross == CrossAxisAlignment::Baseline && axis == Axis::Horizontal;
    for (std::size_t i = 0; i < items.size(); ++i) {
        p.size = std::max(p.size, crossOf(axis, m.sizes[i]));
        if (!byBaseline) continue;
        const double above = baselineOrBottom(items[i], m.sizes[i]);
        p.maxAboveBaseline = std::max(p.maxAboveBaseline, above);
        maxBelowBaseline = std::max(maxBelowBaseline, m.sizes[i].height - above);
    }
    // Aligned baselines can need more than the tallest child. A child of height 20 with baseline
    // 18 and one of height 30 with baseline 10 give 18 above and 20 below, so 38.
    p.size = std::max(p.size, p.maxAboveBaseline + maxBelowBaseline);
    return p;
}

double crossPosition(const FlexParams& params, const FlexItem& item, Size childSize, double crossSize,
                     double maxAboveBaseline) {
    const Axis axis = params.direction;
    const double free = crossSize - crossOf(axis, childSize);
    double position = 0;
    switch (params.cross) {
        case CrossAxisAlignment::Start:
        case CrossAxisAlignment::Stretch: position = 0; break;
        case CrossAxisAlignment::End: position = free; break;
        case CrossAxisAlignment::Center: position = free / 2; break;
        case CrossAxisAlignment::Baseline:
            // Baselines are horizontal lines: a column aligns by its start instead.
            position = axis == Axis::Horizontal
                           ? maxAboveBaseline - baselineOrBottom(item, childSize)
                           : 0;
            break;
    }
    const bool crossFlipped = params.rtl && axis == Axis::Vertical;
    // In a right-to-left column the cross start is the right edge, so the position mirrors within
    // the free space and Start ends up at free.
    return crossFlipped ? free - position : position;
}

}  // namespace

FlexResult layoutFlex(const FlexParams& params, std::span<const FlexItem> items,
                      const BoxConstraints& constraints) {
    const Axis axis = params.direction;
    const Measured m = measureChildren(params, items, constraints);
    const CrossPlacement cross = crossPlacement(params, items, m, constraints);
    const double content = m.mainTotal + totalGaps(params, items.size());
    const double maxMain = maxMainOf(axis, constraints);
    // Without shrinkWrap a bounded main axis is filled whole; an unbounded one falls back to the
    // content's length.
    const double idealMain = params.shrinkWrap || !std::isfinite(maxMain) ? content : maxMain;

    FlexResult result;
    result.size = constrain(constraints, sizeAlong(axis, idealMain, cross.size));
    result.flexIgnored = m.flexIgnored;
    const double mainSize = mainOf(axis, result.size);
    const double crossSize = crossOf(axis, result.size);
    // Overflow is recorded only beyond the tolerance, so shares that add up a rounding error past
    // the space don't count.
    if (content - mainSize > kOverflowTolerance) result.overflow = content - mainSize;

    const Spread spread = spreadFreeSpace(params.main, mainSize - content, items.size());
    const bool mainFlipped = params.rtl && axis == Axis::Horizontal;
    double position = spread.leading;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Size size = m.sizes[i];
        const double childMain = mainOf(axis, size);
        // A right-to-left row measures from the right edge: with mainSize 200, position 0 and a
        // child 50 wide, the child goes at 150.
        const double mainPos = mainFlipped ? mainSize - position - childMain : position;
        const double crossPos =
            crossPosition(params, items[i], size, crossSize, cross.maxAboveBaseline);
        const Offset offset = offsetAlong(axis, mainPos, crossPos);
        items[i].box->setOffset(offset);
        if (auto b = items[i].box->baseline()) {
            const double atY = offset.y + *b;
            // A column keeps the first child's baseline, while a row keeps the smallest y, which
            // is the highest baseline.
            if (!result.baseline || (axis == Axis::Horizontal && atY < *result.baseline))
                result.baseline = atY;
        }
        // The next child starts after this one, the spread between children and the fixed spacing.
        position += childMain + spread.between + params.spacing;
    }
    return result;
}

double flexIntrinsic(const FlexParams& params, std::span<const FlexItem> items, IntrinsicKind kind,
                     double extent) {
    const Axis axis = params.direction;
    const double gaps = totalGaps(params, items.size());
    // The question is along the main axis when it measures width in a row or height in a column.
    if (measuresWidth(kind) == (axis == Axis::Horizontal)) {
        // Along the main axis each flexible child needs its share to be at
        // least its own intrinsic size, so the largest size per flex unit wins.
        double inflexible = 0;
        double perFlex = 0;
        int flexTotal = 0;
        for (const FlexItem& item : items) {
            const double size = intrinsicOf(*item.box, kind, extent);
            if (item.flex > 0) {
                flexTotal += item.flex;
                // Sizes 40 at flex 1 and 100 at flex 2 give 50 per flex unit, so three units need
                // 150 and each child gets at least its own size.
                perFlex = std::max(perFlex, size / item.flex);
            } else {
                inflexible += size;
            }
        }
        return inflexible + perFlex * flexTotal + gaps;
    }

    // Across: the inflexible children take their natural main size, the
    // flexible ones share the rest of the given main extent.
    const bool mainBounded = std::isfinite(extent);
    const IntrinsicKind naturalMain = intrinsicAlong(axis, true);
    double inflexible = 0;
    double result = 0;
    int flexTotal = 0;
    for (const FlexItem& item : items) {
        if (isFlexible(item, mainBounded)) {
            flexTotal += item.flex;
            continue;
        }
        const double main = intrinsicOf(*item.box, naturalMain, kUnbounded);
        inflexible += main;
        // Each inflexible child is asked for its cross size at its natural main size, and the
        // largest answer wins.
        result = std::max(result, intrinsicOf(*item.box, kind, main));
    }
    if (flexTotal == 0) return result;
    // Flexible children share what the inflexible ones and the gaps leave of the given extent,
    // never less than zero.
    const double perFlex = std::max(0.0, extent - inflexible - gaps) / flexTotal;
    for (const FlexItem& item : items) {
        if (isFlexible(item, mainBounded))
            result = std::max(result, intrinsicOf(*item.box, kind, perFlex * item.flex));
    }
    return result;
}

}  // namespace zuna
