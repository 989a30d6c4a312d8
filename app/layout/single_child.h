#pragma once

#include <optional>

#include "layout_box.h"
#include "utils/parsers/geometry.h"

namespace zuna {

// Boxes around at most one child. A null child is allowed everywhere and
// gives the size the box has of its own.

// Insets around the child (also a margin).
Size layoutPadding(LayoutBox* child, const EdgeInsets& padding, const BoxConstraints& constraints);
double paddingIntrinsic(LayoutBox* child, const EdgeInsets& padding, IntrinsicKind kind,
                        double extent);

// Places the child within the space it takes: all the bounded space, or the
// child's size times the factor where a factor is set or the space unbounded.
struct AlignParams {
    Alignment alignment = Alignment::center();
    std::optional<double> widthFactor{};
    std::optional<double> heightFactor{};
};
Size layoutAlign(LayoutBox* child, const AlignParams& params, const BoxConstraints& constraints);
double alignIntrinsic(LayoutBox* child, const AlignParams& params, IntrinsicKind kind, double extent);

// Extra constraints, kept as close as the incoming ones allow; a width and
// height box passes tightFor(width, height).
Size layoutConstrained(LayoutBox* child, const BoxConstraints& additional,
                       const BoxConstraints& constraints);
double constrainedIntrinsic(LayoutBox* child, const BoxConstraints& additional,
                            IntrinsicKind kind, double extent);

// Width ÷ height held at the ratio as far as the constraints allow. With both
// dimensions unbounded the child's natural width decides. A ratio that is not
// positive and finite leaves the constraints unchanged.
Size layoutAspectRatio(LayoutBox* child, double ratio, const BoxConstraints& constraints);
double aspectRatioIntrinsic(LayoutBox* child, double ratio, IntrinsicKind kind, double extent);

// Sizes one dimension to the child's largest natural size (the widest or the
// tallest content), e.g. a column as wide as its widest child.
Size layoutIntrinsicWidth(LayoutBox* child, const BoxConstraints& constraints);
Size layoutIntrinsicHeight(LayoutBox* child, const BoxConstraints& constraints);

}  // namespace zuna
