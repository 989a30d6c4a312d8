#pragma once

#include <cstddef>
#include <span>

#include "layout_box.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"

namespace zuna {

// Children flowing into runs: a child that does not fit what is left of the
// main axis starts a new run.
struct WrapParams {
    Axis direction = Axis::Horizontal;
    WrapAlignment alignment = WrapAlignment::Start;  // children within a run
    double spacing = 0;                              // between children of a run
    WrapAlignment runAlignment = WrapAlignment::Start;
    double runSpacing = 0;
    WrapCrossAlignment crossAlignment = WrapCrossAlignment::Start;  // within a run's thickness
    // Horizontal runs fill right to left; vertical runs follow each other right to left.
    bool rtl = false;
};

struct WrapResult {
    Size size;
    std::size_t runCount = 0;
};

// The size hugs the longest run and the runs' total thickness, within the constraints.
WrapResult layoutWrap(const WrapParams& params, std::span<LayoutBox* const> children,
                      const BoxConstraints& constraints);

double wrapIntrinsic(const WrapParams& params, std::span<LayoutBox* const> children,
                     IntrinsicKind kind, double extent);

}  // namespace zuna
