#pragma once

#include "controls/core/element.h"

namespace zuna {

// An element that shows a scrolling viewport. It has no natural size to
// offer its parent, and being measured must not lay it out: that would move
// its scroll position and its built items.
class ViewportElement : public Element {
public:
    using Element::Element;

protected:
    double intrinsic(IntrinsicKind, double) override { return 0; }
};

}  // namespace zuna
