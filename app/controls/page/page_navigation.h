#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "controls/core/child_hosts.h"
#include "layout/box_constraints.h"
#include "view_control.h"

class QObject;
class QQuickItem;
class QQuickWindow;
class QVariantAnimation;

namespace zuna {

class Element;
class HeroFlights;

// The page's navigator: the stack of views (the last one not popped is on
// top and alone visible, and a view that comes on top later moves in), the
// route (first the one the platform held for the page, then those of the
// program and of the platform), and back from the platform, which closes a
// drawer, asks the program or pops the top view.
class PageNavigation final : private ViewNavigation {
public:
    // Views go into root, which the page element owns.
    PageNavigation(Element& page, QQuickItem& root);
    ~PageNavigation() override;

    // Takes the route the page starts on.
    void start();
    void setRoute(const std::string& route);

    // Brings the views in step with the page's, themed by below.
    void showViews(const std::vector<ControlPtr>& views, const BuildContext& below);
    size_t viewCount() const { return views_.size(); }
    void layout(Size size);

    // Watches the page's window (once it has one) for back keys and buttons.
    void watchWindow();
    QQuickWindow* watchedWindow() const { return watchedWindow_; }

    // Back from the platform (a back key or mouse button): true when handled.
    bool handleBack();
    // The view of that route disappears at once and "view_pop" is reported,
    // once until the program removes the view.
    void markPopped(const std::string& route);

private:
    void popConfirmed(const Control& view) override;
    void back() override { handleBack(); }
    std::string initialRoute();
    void animateIn(ControlHost& view);

    Element& page_;
    QQuickItem& root_;
    ChildHosts views_;
    std::string route_;
    // Routes hidden because they were popped, routes already reported, the
    // route keys of the last build that had views.
    std::set<std::string> popped_, reported_;
    std::optional<std::string> routesShown_;
    ControlHost* shownTop_ = nullptr;
    std::unique_ptr<QVariantAnimation> transition_;
    std::unique_ptr<HeroFlights> heroes_;
    std::unique_ptr<QObject> windowWatch_;
    QQuickWindow* watchedWindow_ = nullptr;
};

}  // namespace zuna
