/*
 * Lays out children that each span a number of grid columns. Each child with a positive col is
 * wrapped in a ColumnSpan held at the width responsiveChildWidth gives for its columns. If the
 * columns add up to more than the row holds, the spans flow through layoutWrap; otherwise they
 * form one flex row. An unbounded width lays out nothing. The flex and wrap layouts receive
 * pointers into the local spans vector, so those wrappers must outlive the call that uses them.
 */
#include "responsive_row.h"

#include <algorithm>
#include <vector>

#include "box_constraints.h"
#include "flex_layout.h"
#include "single_child.h"
#include "wrap_layout.h"

namespace zuna {

namespace {

// Widths are computed with the full spacing; the gap laid out is this much
// narrower so that rounding never pushes the last child of a full row into a
// new run.
constexpr double kGapSlack = 0.1;

// A child held at the width of its columns.
class ColumnSpan final : public LayoutBox {
public:
    ColumnSpan(LayoutBox& child, double width) : child_(child), width_(tightFor(width, {})) {}

    // Layout and each intrinsic question reach the child through width_ via enforce and
    // constrainedIntrinsic, so the child answers as if held at its column width.
    Size layout(const BoxConstraints& constraints) override {
        return child_.layout(enforce(width_, constraints));
    }
    void setOffset(Offset offset) override { child_.setOffset(offset); }
    double minIntrinsicWidth(double height) override {
        return constrainedIntrinsic(&child_, width_, IntrinsicKind::MinWidth, height);
    }
    double maxIntrinsicWidth(double height) override {
        return constrainedIntrinsic(&child_, width_, IntrinsicKind::MaxWidth, height);
    }
    double minIntrinsicHeight(double width) override {
        return constrainedIntrinsic(&child_, width_, IntrinsicKind::MinHeight, width);
    }
    double maxIntrinsicHeight(double width) override {
        return constrainedIntrinsic(&child_, width_, IntrinsicKind::MaxHeight, width);
    }
    std::optional<double> baseline() const override { return child_.baseline(); }

private:
    LayoutBox& child_;
    BoxConstraints width_;
};

WrapAlignment asWrapAlignment(MainAxisAlignment alignment) {
    switch (alignment) {
        case MainAxisAlignment::Start: return WrapAlignment::Start;
        case MainAxisAlignment::End: return WrapAlignment::End;
        case MainAxisAlignment::Center: return WrapAlignment::Center;
        case MainAxisAlignment::SpaceBetween: return WrapAlignment::SpaceBetween;
        case MainAxisAlignment::SpaceAround: return WrapAlignment::SpaceAround;
        case MainAxisAlignment::SpaceEvenly: return WrapAlignment::SpaceEvenly;
    }
    // Reached only for a value outside the listed enumerators.
    return WrapAlignment::Start;
}

// Runs know no stretching or baselines; those fall back to the start.
WrapCrossAlignment asWrapCrossAlignment(CrossAxisAlignment alignment) {
    switch (alignment) {
        case CrossAxisAlignment::End: return WrapCrossAlignment::End;
        case CrossAxisAlignment::Center: return WrapCrossAlignment::Center;
        // Start, Stretch and Baseline all land here.
        default: return WrapCrossAlignment::Start;
    }
}

}  // namespace

const Breakpoints& defaultBreakpoints() {
    static const Breakpoints breakpoints{{"xs", 0},   {"sm", 576},  {"md", 768},
                                         {"lg", 992}, {"xl", 1200}, {"xxl", 1400}};
    return breakpoints;
}

double responsiveChildWidth(double rowWidth, double columns, double spacing, double col) {
    const double columnWidth = (rowWidth - spacing * (columns - 1)) / columns;
    // Example: a row 1000 wide with 12 columns and spacing 10 gives columns of (1000 − 110) / 12 ≈
    // 74.17, so col 6 is 445 + 50 = 495 wide, and two of them plus one spacing fill exactly 1000.
    return std::max(0.0, columnWidth * col + spacing * (col - 1));
}

ResponsiveRowResult layoutResponsiveRow(const ResponsiveRowParams& params,
                                        std::span<const ResponsiveRowItem> items,
                                        const BoxConstraints& constraints) {
    ResponsiveRowResult result;
    // Column widths divide the maximum width, so they need it bounded; the row then takes its
    // smallest allowed size.
    if (!hasBoundedWidth(constraints)) {
        result.unboundedWidth = true;
        result.size = smallest(constraints);
        return result;
    }

    // Nothing may be added to spans once pointers to its elements are taken below, since a
    // reallocation would leave those pointers dangling.
    std::vector<ColumnSpan> spans;
    spans.reserve(items.size());
    double colSum = 0;
    for (const ResponsiveRowItem& item : items) {
        // A col of zero or less hides the child: it gets no span, adds no columns and is never
        // laid out.
        if (item.col <= 0) continue;
        spans.emplace_back(*item.box, responsiveChildWidth(constraints.maxWidth, params.columns,
                                                           params.spacing, item.col));
        colSum += item.col;
    }
    // With the earlier example, two col-6 children lay out as 495 + 9.9 + 495 = 999.9, which stays
    // inside 1000 despite rounding.
    const double gap = params.spacing - kGapSlack;
    // A sum equal to the column count still fits in one row; only more than that wraps.
    result.wrapped = colSum > params.columns;

    if (result.wrapped) {
        std::vector<LayoutBox*> children;
        for (ColumnSpan& span : spans) children.push_back(&span);
        const WrapParams wrap{Axis::Horizontal,
                            asWrapAlignment(params.alignment),
                            gap,
                            WrapAlignment::Start,
                            params.runSpacing,
                            asWrapCrossAlignment(params.crossAlignment),
                            params.rtl};
        // The grid spans the whole width, so run alignment is against that.
        BoxConstraints full = constraints;
        full.minWidth = full.maxWidth;
        result.size = layoutWrap(wrap, children, full).size;
        return result;
    }

    std::vector<FlexItem> children;
    // Every span goes in with flex 0, so the row keeps the span widths and shares out no space.
    for (ColumnSpan& span : spans) children.push_back({&span});
    // Without shrinkWrap the row takes the full bounded width, so the main alignment positions the
    // children against the whole row.
    const FlexParams row{Axis::Horizontal, params.alignment, params.crossAlignment, gap, false, params.rtl};
    result.size = layoutFlex(row, children, constraints).size;
    return result;
}

}  // namespace zuna
