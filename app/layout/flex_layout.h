#pragma once

#include <optional>
#include <span>

#include "layout_box.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"

namespace zuna {

// A row (horizontal) or column (vertical) of children.
struct FlexParams {
    Axis direction = Axis::Horizontal;
    MainAxisAlignment main = MainAxisAlignment::Start;
    CrossAxisAlignment cross = CrossAxisAlignment::Start;
    // A fixed gap between neighbours, on top of what the alignment spreads.
    double spacing = 0;
    // Main-axis size is the children's total instead of all the space there is.
    bool shrinkWrap = false;
    // A row runs right to left; a column's cross start is its right edge.
    bool rtl = false;
};

struct FlexItem {
    LayoutBox* box = nullptr;  // never null
    // Above zero: a share of the space the inflexible children leave.
    int flex = 0;
    // A loose child may be smaller than its share; a tight one fills it.
    bool loose = false;
};

struct FlexResult {
    Size size;
    // How far the children reach past the main-axis size; they are then placed
    // from the start whatever the alignment.
    double overflow = 0;
    // Flexible children met an unbounded main axis and were sized by their content.
    bool flexIgnored = false;
    // Of the first child with one (a row: the highest), in the flex's coordinates.
    std::optional<double> baseline{};
};

FlexResult layoutFlex(const FlexParams& params, std::span<const FlexItem> items,
                      const BoxConstraints& constraints);

double flexIntrinsic(const FlexParams& params, std::span<const FlexItem> items, IntrinsicKind kind,
                     double extent);

}  // namespace zuna
