#pragma once

#include <QRectF>

#include "controls/core/child_hosts.h"
#include "scaffold_drawers.h"
#include "utils/parsers/geometry.h"

class QQuickItem;

namespace zuna {

class Control;
class ControlHost;
struct BuildContext;

// The bars and the floating button around a scaffold's body ("appbar",
// "navigation_bar" or else "bottom_appbar", "floating_action_button") and
// its drawers, as views and pagelets have them. Slots take whatever element
// their control builds.
class ScaffoldSlots {
public:
    void reconcile(const Control& owner, const BuildContext& context, QQuickItem* parent, ControlHost* host);
    // Lays the bars out across the width and the floating button at the
    // bottom end of the body; returns where the body goes.
    QRectF layout(Size size);
    ScaffoldDrawers& drawers() { return drawers_; }

private:
    ChildHost appBar_;
    ChildHost bottomBar_;
    ChildHost floatingButton_;
    ScaffoldDrawers drawers_;
};

}  // namespace zuna
