#include "scaffold_slots.h"

#include <algorithm>

#include "controls/core/control_host.h"
#include "layout/box_constraints.h"
#include "models/control.h"

namespace zuna {
namespace {
constexpr double kFloatingButtonMargin = 16;
}

void ScaffoldSlots::reconcile(const ScaffoldParts& parts, const BuildContext& context,
                              QQuickItem* parent, ControlHost* host) {
    // The bar is drawn by the scaffold's owner: its changes rebuild the owner.
    if (parts.appbar) parts.appbar->setNotifyParent(true);
    appBar_.reconcile(parts.appbar, context, parent, host);
    bottomBar_.reconcile(parts.navigationBar ? parts.navigationBar : parts.bottomAppbar, context, parent,
                         host);
    floatingButton_.reconcile(parts.floatingActionButton, context, parent, host);
    drawers_.reconcile(parts.drawer, parts.endDrawer, context, parent, host);
}

QRectF ScaffoldSlots::layout(Size size) {
    double top = 0, bottom = size.height;
    if (appBar_) {
        top = appBar_->layout(BoxConstraints{size.width, size.width, 0, size.height}).height;
        appBar_->setOffset(Offset{0, 0});
    }
    if (bottomBar_) {
        const double h = bottomBar_->layout(BoxConstraints{size.width, size.width, 0, std::max(0.0, size.height - top)}).height;
        bottom -= h;
        bottomBar_->setOffset(Offset{0, bottom});
    }
    const QRectF body(0, top, size.width, std::max(0.0, bottom - top));
    if (floatingButton_) {
        const Size fab = floatingButton_->layout(loose(Size{body.width(), body.height()}));
        floatingButton_->setOffset(Offset{size.width - fab.width - kFloatingButtonMargin,
                                          bottom - fab.height - kFloatingButtonMargin});
    }
    drawers_.layout(size);
    return body;
}

}  // namespace zuna
