#pragma once

#include <span>

#include "layout_box.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"
#include "utils/parsers/breakpoints.h"

namespace zuna {

// A grid of columns: each child spans a number of columns. The element
// resolves the responsive numbers for the page width first
// (getBreakpointNumber with the row's breakpoints, else defaultBreakpoints()).
struct ResponsiveRowParams {
    double columns = 12;
    double spacing = 10;
    double runSpacing = 10;
    // Also used as the wrap alignments when the children flow into runs.
    MainAxisAlignment alignment = MainAxisAlignment::Start;
    CrossAxisAlignment crossAlignment = CrossAxisAlignment::Start;
    bool rtl = false;
};

struct ResponsiveRowItem {
    LayoutBox* box = nullptr;  // never null
    // Zero or less hides the child: it is neither laid out nor placed.
    double col = 12;
};

struct ResponsiveRowResult {
    Size size;
    // The columns added up to more than the row holds, so the children flowed into runs.
    bool wrapped = false;
    // A grid cannot divide unbounded width; nothing was laid out.
    bool unboundedWidth = false;
};

// xs 0, sm 576, md 768, lg 992, xl 1200, xxl 1400.
const Breakpoints& defaultBreakpoints();

// The width of a child spanning col columns, the spacing inside the span included.
double responsiveChildWidth(double rowWidth, double columns, double spacing, double col);

ResponsiveRowResult layoutResponsiveRow(const ResponsiveRowParams& params,
                                        std::span<const ResponsiveRowItem> items,
                                        const BoxConstraints& constraints);

}  // namespace zuna
