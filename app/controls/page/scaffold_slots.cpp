/*
 * Reconciles a scaffold's top bar, bottom bar, floating button and drawers from its parts, all
 * under one parent item, and lays them out. The top bar goes at the top, the bottom bar at the
 * foot and the body between them; the button goes by its location and the drawers cover
 * everything. The top bar is told through ScaffoldTopState whether back is possible, whether a
 * drawer exists and whether content has scrolled under it, on each reconcile and on each change of
 * scroll. canGoBack is asked only at those moments. After each layout, the bottom bar is told
 * where a docked button sits.
 */
#include "scaffold_slots.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "controls/core/control_host.h"
#include "controls/core/element.h"
#include "layout/box_constraints.h"
#include "models/control.h"

namespace zuna {
namespace {
// The gap between a floating button and the scaffold's sides or the body's foot.
constexpr double kFloatingButtonMargin = 16;

// Where "floating_action_button_location" puts the button: at the start,
// centre or end; floating over the body's foot, docked on the bottom bar's
// top edge, or on the top bar's lower edge. End-floating by default.
struct FabPlace {
    enum class Across { Start, Center, End } across = Across::End;
    enum class Along { Float, Docked, Top } along = Along::Float;
};

// Example: "miniCenterDocked" loses "mini" and is lowercased to "centerdocked", giving centre
// across and docked along. A non-text or unknown value keeps end-floating.
FabPlace fabPlace(const Value& location) {
    FabPlace place;
    if (!location.isText()) return place;
    std::string name(location.text());
    if (name.starts_with("mini")) name = name.substr(4);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (name.starts_with("start")) place.across = FabPlace::Across::Start;
    else if (name.starts_with("center")) place.across = FabPlace::Across::Center;
    // "contained" counts as docked.
    if (name.ends_with("docked") || name.ends_with("contained")) place.along = FabPlace::Along::Docked;
    else if (name.ends_with("top")) place.along = FabPlace::Along::Top;
    return place;
}
}  // namespace

void ScaffoldSlots::reconcile(const ScaffoldParts& parts, const BuildContext& context,
                              QQuickItem* parent, ControlHost* host) {
    // The bar is drawn by the scaffold's owner: its changes rebuild the owner.
    if (parts.appbar) parts.appbar->setNotifyParent(true);
    // kept is decided before reconcile can replace the host's control.
    const bool kept = appBar_ && appBar_->control() == parts.appbar;
    appBar_.reconcile(parts.appbar, context, parent, host);
    // Its own changes reached it through the owner: they rebuild the bar too.
    if (kept) appBar_->rebuild();
    // An invisible drawer does not count for the top bar's leading button.
    hasDrawer_ = parts.drawer && parts.drawer->visible();
    rtl_ = context.rtl;
    fabLocation_ = parts.floatingActionButtonLocation;
    tellTopBar();
    // A navigation bar takes the bottom slot before a bottom app bar.
    bottomBar_.reconcile(parts.navigationBar ? parts.navigationBar : parts.bottomAppbar, context, parent,
                         host);
    floatingButton_.reconcile(parts.floatingActionButton, context, parent, host);
    drawers_.reconcile(parts.drawer, parts.endDrawer, context, parent, host);
}

QRectF ScaffoldSlots::layout(Size size) {
    double top = 0, bottom = size.height;
    if (appBar_) {
        // The top bar takes the full width and its own height, up to the scaffold's.
        top = appBar_->layout(BoxConstraints{size.width, size.width, 0, size.height}).height;
        appBar_->setOffset(Offset{0, 0});
    }
    if (bottomBar_) {
        // The bottom bar gets only the height the top bar leaves. Example: height 800, top bar 64,
        // bottom bar 80: the body runs from y 64 to 720 and is 656 tall.
        const double h = bottomBar_->layout(BoxConstraints{size.width, size.width, 0, std::max(0.0, size.height - top)}).height;
        bottom -= h;
        bottomBar_->setOffset(Offset{0, bottom});
    }
    const QRectF body(0, top, size.width, std::max(0.0, bottom - top));
    std::optional<QRectF> docked;
    if (floatingButton_) {
        // The button may be any size up to the body's.
        const Size fab = floatingButton_->layout(loose(Size{body.width(), body.height()}));
        const FabPlace place = fabPlace(fabLocation_);
        // Start and end swap when right to left.
        const bool atStart = (place.across == FabPlace::Across::Start) != rtl_;
        double x = place.across == FabPlace::Across::Center ? (size.width - fab.width) / 2
                   : atStart                                ? kFloatingButtonMargin
                                                            : size.width - fab.width - kFloatingButtonMargin;
        // Floating: 16 above the body's foot.
        double y = bottom - fab.height - kFloatingButtonMargin;
        if (place.along == FabPlace::Along::Docked) {
            // Its middle on the bottom bar's top edge, kept inside the scaffold.
            y = std::min(bottom - fab.height / 2, size.height - fab.height);
            // Only a present bottom bar gets a notch box; otherwise docked stays empty.
            if (bottomBar_) docked = QRectF(x, y - bottom, fab.width, fab.height);
        } else if (place.along == FabPlace::Along::Top) {
            // Top: the button's middle sits on the top bar's lower edge, but never above the
            // scaffold.
            y = std::max(0.0, top - fab.height / 2);
        }
        floatingButton_->setOffset(Offset{x, y});
    }
    if (bottomBar_) {
        // Every layout tells the bar, with no box when the button isn't docked, so an old notch
        // goes away.
        if (auto* bar = dynamic_cast<ScaffoldBottomBar*>(bottomBar_->element())) bar->setDockedButton(docked);
    }
    drawers_.layout(size);
    return body;
}

void ScaffoldSlots::setBack(std::function<bool()> canGoBack, std::function<void()> goBack) {
    canGoBack_ = std::move(canGoBack);
    goBack_ = std::move(goBack);
}

void ScaffoldSlots::setScrolledUnder(bool scrolled) {
    if (scrolled == scrolledUnder_) return;
    scrolledUnder_ = scrolled;
    tellTopBar();
}

void ScaffoldSlots::tellTopBar() {
    auto* bar = appBar_ ? dynamic_cast<ScaffoldTopBar*>(appBar_->element()) : nullptr;
    if (!bar) return;
    ScaffoldTopState state;
    // Without a back callback, this scaffold offers no back button.
    state.canGoBack = canGoBack_ && canGoBack_();
    state.goBack = goBack_;
    state.hasDrawer = hasDrawer_;
    // The drawer button opens only the start drawer.
    state.openDrawer = [this] { drawers_.open(ScaffoldDrawers::Side::Start); };
    state.scrolledUnder = scrolledUnder_;
    bar->setScaffold(state);
}

}  // namespace zuna
