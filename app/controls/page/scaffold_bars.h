#pragma once

#include <QRectF>
#include <functional>
#include <optional>

namespace zuna {

// What a scaffold tells the top bar it holds: whether the bar's implied
// leading button goes back (a view lies below) or opens the drawer, and
// whether the body's content has scrolled under the bar.
struct ScaffoldTopState {
    bool canGoBack = false;
    bool hasDrawer = false;
    bool scrolledUnder = false;
    std::function<void()> goBack, openDrawer;
};

class ScaffoldTopBar {
public:
    virtual ~ScaffoldTopBar() = default;
    virtual void setScaffold(const ScaffoldTopState& state) = 0;
};

// What a scaffold tells its bottom bar: the box of a floating button docked
// on the bar's top edge, in the bar's coordinates, for the bar's notch.
class ScaffoldBottomBar {
public:
    virtual ~ScaffoldBottomBar() = default;
    virtual void setDockedButton(std::optional<QRectF> button) = 0;
};

}  // namespace zuna
