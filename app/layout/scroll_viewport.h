#pragma once

#include "layout_box.h"
#include "utils/parsers/enums.h"
#include "utils/parsers/geometry.h"

namespace zuna {

struct ScrollViewportResult {
    Size viewport;                // the viewport's own size
    double contentExtent = 0;     // the content's size along the axis
    double maxScrollExtent = 0;   // max(0, content − viewport) along the axis
};

// Lays out content that scrolls along the axis: unbounded along it, but at
// least as long as a bounded viewport so that main-axis alignment still works
// while the content is shorter. The viewport takes the bounded maximum along
// the axis (else the content's length); across it follows the content within
// the constraints. The content is placed at −scrollOffset; clamping the offset
// (or letting it overscroll) is the caller's choice.
ScrollViewportResult layoutScrollViewport(LayoutBox& content, Axis axis, double scrollOffset,
                                          const BoxConstraints& constraints);

}  // namespace zuna
