/*
 * Measures one scrolling child with its main axis unbounded, sizes the viewport from the
 * constraints and the child's cross size, and shifts the child by the negated scroll offset.
 */
#include "scroll_viewport.h"

#include <algorithm>
#include <cmath>

#include "axis.h"
#include "box_constraints.h"

namespace zuna {

ScrollViewportResult layoutScrollViewport(LayoutBox& content, Axis axis, double scrollOffset,
                                          const BoxConstraints& constraints) {
    const double maxMain = maxMainOf(axis, constraints);
    const bool bounded = std::isfinite(maxMain);
    // Unbounded constraints keep their own minimum as the content's floor.
    const double minContentMain = bounded ? maxMain : minMainOf(axis, constraints);
    const Size contentSize = content.layout(constraintsAlong(axis, minContentMain, kUnbounded,
                                                             minCrossOf(axis, constraints),
                                                             maxCrossOf(axis, constraints)));

    ScrollViewportResult result;
    result.contentExtent = mainOf(axis, contentSize);
    const double main = bounded ? maxMain : result.contentExtent;
    result.viewport = constrain(constraints, sizeAlong(axis, main, crossOf(axis, contentSize)));
    // Content 900 long in a 600 viewport gives 300; content 400 long gives 0 rather than −200.
    result.maxScrollExtent = std::max(0.0, result.contentExtent - mainOf(axis, result.viewport));
    content.setOffset(offsetAlong(axis, -scrollOffset, 0));
    return result;
}

}  // namespace zuna
