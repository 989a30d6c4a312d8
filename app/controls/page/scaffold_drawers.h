#pragma once

#include <memory>
#include <string>

#include "controls/core/child_hosts.h"
#include "controls/core/method_listener.h"
#include "utils/parsers/geometry.h"

class QQuickItem;

namespace zuna {

class Control;
class ControlHost;
struct BuildContext;

// A scaffold's start and end drawers ("drawer", "end_drawer"): modal panels
// that slide in over the rest of the scaffold above a scrim. The program
// opens and closes them with methods; the user closes one with a click on
// the scrim, Escape or back, which raises "dismiss" on the drawer's control.
class ScaffoldDrawers {
public:
    enum class Side { Start, End };

    ScaffoldDrawers();
    ~ScaffoldDrawers();

    // The drawers are the owner's "drawer" and "end_drawer".
    void reconcile(const ControlPtr& start, const ControlPtr& end, const BuildContext& context,
                   QQuickItem* parent, ControlHost* host);
    // Covers the scaffold; each drawer is as tall as the scaffold and leaves
    // a strip of scrim to click.
    void layout(Size size);

    bool any() const;
    void open(Side side);
    // Closes without "dismiss": the program asked for it.
    void close(Side side);
    // Closes the open drawer as the user would; false when none is open.
    bool dismiss();
    // The drawer methods of a view or pagelet, answered by this scaffold.
    MethodListener::Methods methods();

private:
    class Layer;
    struct Panel;
    Panel& panel(Side side) const;
    void animate(Side side, double to);
    void place(Side side);

    std::unique_ptr<Panel> start_, end_;
    std::unique_ptr<Layer> layer_;
    Size size_{};
    bool rtl_ = false;
};

}  // namespace zuna
