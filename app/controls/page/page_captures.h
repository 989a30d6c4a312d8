#pragma once

#include <qcoro/qcorotask.h>

#include "models/value.h"

class QQuickItem;

namespace zuna {

class Element;

// Pictures of the page's window for the program, when the page's
// "enable_screenshots" allows them: one PNG after a delay, or one after each
// of several delays. A page that goes while they wait ends them.
class PageCaptures {
public:
    // root is the page element's item, which tells whether the page is still there.
    PageCaptures(Element& page, QQuickItem& root);

    // Args: "delay" (20 ms by default) and "pixel_ratio".
    QCoro::Task<Value> takeScreenshot(Value args);
    // Args: "frame_delays_ms" and "pixel_ratio"; stops at the first frame
    // that cannot be captured.
    QCoro::Task<Value> takeAnimation(Value args);

private:
    bool enabled() const;
    Value capturePng(const Value& args);

    Element& page_;
    QQuickItem& root_;
};

}  // namespace zuna
