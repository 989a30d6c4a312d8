/*
 * Flows children into runs along the direction and stacks the runs across it. Each child is laid
 * out once, with the main axis limited to the incoming maximum and the cross axis free. The sizes
 * are then broken into runs, and the box hugs the longest run and the runs' total thickness. A
 * second pass spreads the runs and their children by the alignments, mirroring positions under
 * right-to-left. wrapIntrinsic reuses the same run breaking to say how thick the runs would be at
 * a given extent.
 */
#include "wrap_layout.h"

#include <algorithm>
#include <vector>

#include "axis.h"
#include "box_constraints.h"
#include "spread.h"

namespace zuna {

namespace {

// A run is the slice [first, first + count) of the sizes; main includes the spacing between its
// children.
struct Run {
    std::size_t first = 0;
    std::size_t count = 0;
    double main = 0;   // children and the gaps between them
    double cross = 0;  // the thickest child
};

// Breaks sized children into runs no longer than the limit (a child longer
// than the limit gets a run of its own).
std::vector<Run> breakIntoRuns(Axis axis, std::span<const Size> sizes, double spacing,
                               double limit) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const double main = mainOf(axis, sizes[i]);
        // Limit 100, spacing 10, widths 40, 40, 30: 40 + 10 + 40 = 90 fits, but 90 + 10 + 30 = 130
        // does not, so 30 starts a second run.
        if (runs.empty() || runs.back().main + spacing + main > limit) runs.push_back({i, 0, 0, 0});
        Run& run = runs.back();
        run.main += (run.count > 0 ? spacing : 0) + main;
        ++run.count;
        run.cross = std::max(run.cross, crossOf(axis, sizes[i]));
    }
    return runs;
}

double crossTotal(const std::vector<Run>& runs, double runSpacing) {
    double total = 0;
    for (const Run& run : runs) total += run.cross;
    // Spacing goes only between runs, so n runs add n − 1 gaps and no runs give zero.
    return runs.empty() ? 0 : total + runSpacing * static_cast<double>(runs.size() - 1);
}

double crossInRun(WrapCrossAlignment alignment, double free) {
    switch (alignment) {
        case WrapCrossAlignment::Start: return 0;
        case WrapCrossAlignment::End: return free;
        case WrapCrossAlignment::Center: return free / 2;
    }
    return 0;
}

}  // namespace

WrapResult layoutWrap(const WrapParams& params, std::span<LayoutBox* const> children,
                      const BoxConstraints& constraints) {
    const Axis axis = params.direction;
    const double limit = maxMainOf(axis, constraints);
    // With an unbounded limit nothing breaks, so every child lands in one run.
    const BoxConstraints childConstraints = constraintsAlong(axis, 0, limit, 0, kUnbounded);
    std::vector<Size> sizes;
    sizes.reserve(children.size());
    for (LayoutBox* child : children) sizes.push_back(child->layout(childConstraints));

    const std::vector<Run> runs = breakIntoRuns(axis, sizes, params.spacing, limit);
    double longest = 0;
    for (const Run& run : runs) longest = std::max(longest, run.main);
    const double content = crossTotal(runs, params.runSpacing);

    WrapResult result{constrain(constraints, sizeAlong(axis, longest, content)), runs.size()};
    const double mainSize = mainOf(axis, result.size);
    const double crossSize = crossOf(axis, result.size);
    // Right-to-left mirrors positions within a run for horizontal wraps, and the order of runs for
    // vertical ones.
    const bool mainFlipped = params.rtl && axis == Axis::Horizontal;
    const bool crossFlipped = params.rtl && axis == Axis::Vertical;

    const Spread runSpread = spreadFreeSpace(params.runAlignment, crossSize - content, runs.size());
    double runPosition = runSpread.leading;
    for (const Run& run : runs) {
        const Spread spread = spreadFreeSpace(params.alignment, mainSize - run.main, run.count);
        double position = spread.leading;
        // A 30-thick run at position 0 in a 100-thick box starts at 70 when mirrored.
        const double runStart = crossFlipped ? crossSize - runPosition - run.cross : runPosition;
        for (std::size_t i = run.first; i < run.first + run.count; ++i) {
            const double childMain = mainOf(axis, sizes[i]);
            const double childCross = crossOf(axis, sizes[i]);
            // Each child is aligned within its run's thickness, and the offset flips when the
            // cross axis is mirrored.
            double cross = crossInRun(params.crossAlignment, run.cross - childCross);
            if (crossFlipped) cross = run.cross - childCross - cross;
            const double main = mainFlipped ? mainSize - position - childMain : position;
            children[i]->setOffset(offsetAlong(axis, main, runStart + cross));
            // spread.between adds to the fixed spacing rather than replacing it.
            position += childMain + spread.between + params.spacing;
        }
        runPosition += run.cross + runSpread.between + params.runSpacing;
    }
    return result;
}

double wrapIntrinsic(const WrapParams& params, std::span<LayoutBox* const> children,
                     IntrinsicKind kind, double extent) {
    const Axis axis = params.direction;
    if (measuresWidth(kind) == (axis == Axis::Horizontal)) {
        // Along the runs: at least the widest child; at most everything in one run.
        double result = 0;
        for (LayoutBox* child : children) {
            const double size = intrinsicOf(*child, kind, kUnbounded);
            result = isMaxIntrinsic(kind) ? result + size : std::max(result, size);
        }
        if (isMaxIntrinsic(kind) && children.size() > 1)
            result += params.spacing * static_cast<double>(children.size() - 1);
        return result;
    }

    // Across: break the children into runs as a layout with that extent would.
    const IntrinsicKind naturalMain = intrinsicAlong(axis, true);
    std::vector<Size> sizes;
    sizes.reserve(children.size());
    for (LayoutBox* child : children) {
        // Each child's main extent is its natural one capped at the given extent, and its cross
        // size is asked at that main extent.
        const double main = std::min(intrinsicOf(*child, naturalMain, kUnbounded), extent);
        sizes.push_back(sizeAlong(axis, main, intrinsicOf(*child, kind, main)));
    }
    return crossTotal(breakIntoRuns(axis, sizes, params.spacing, extent), params.runSpacing);
}

}  // namespace zuna
