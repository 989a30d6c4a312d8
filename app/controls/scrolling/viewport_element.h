#pragma once

#include "controls/core/element.h"

namespace zuna {

// An element that shows a scrolling viewport. It has no natural size to
// offer its parent, and being measured must not lay it out: that would move
// its scroll position and its built items.
class ViewportElement : public Element {
public:
    using Element::Element;
    double minIntrinsicWidth(double) override { return 0; }
    double maxIntrinsicWidth(double) override { return 0; }
    double minIntrinsicHeight(double) override { return 0; }
    double maxIntrinsicHeight(double) override { return 0; }
};

}  // namespace zuna
