#pragma once

#include <QRectF>

#include "controls/core/child_hosts.h"
#include "models/control.h"
#include "scaffold_bars.h"
#include "scaffold_drawers.h"
#include "utils/parsers/geometry.h"

class QQuickItem;

namespace zuna {

class ControlHost;
struct BuildContext;

// The controls a scaffold places around its body, as the props of a view or
// a pagelet hold them.
struct ScaffoldParts {
    ControlPtr appbar, navigationBar, bottomAppbar, floatingActionButton, drawer, endDrawer;
    Value floatingActionButtonLocation;

    template <typename Props>
    static ScaffoldParts of(const Props& p) {
        return {p.appbar, p.navigationBar, p.bottomAppbar, p.floatingActionButton, p.drawer, p.endDrawer,
                p.floatingActionButtonLocation};
    }
};

// The bars and the floating button around a scaffold's body (the app bar,
// the navigation bar or else the bottom app bar, the floating button) and
// its drawers, as views and pagelets have them. Slots take whatever element
// their control builds.
class ScaffoldSlots {
public:
    void reconcile(const ScaffoldParts& parts, const BuildContext& context, QQuickItem* parent,
                   ControlHost* host);
    // Lays the bars out across the width and the floating button at the
    // bottom end of the body; returns where the body goes.
    QRectF layout(Size size);
    ScaffoldDrawers& drawers() { return drawers_; }

    // What the view around the scaffold offers the top bar's implied back
    // button: whether a view lies below, and going back.
    void setBack(std::function<bool()> canGoBack, std::function<void()> goBack);
    // The body's content scrolled under the top bar, or back to the top.
    void setScrolledUnder(bool scrolled);

private:
    void tellTopBar();

    std::function<bool()> canGoBack_;
    std::function<void()> goBack_;
    bool hasDrawer_ = false;
    bool scrolledUnder_ = false;
    bool rtl_ = false;
    Value fabLocation_;
    ChildHost appBar_;
    ChildHost bottomBar_;
    ChildHost floatingButton_;
    ScaffoldDrawers drawers_;
};

}  // namespace zuna
