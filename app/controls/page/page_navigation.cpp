/*
 * Keeps the page's stack of views in step with its props, tracks the route, and turns back input
 * from the platform into pops. showViews reconciles the views that are not popped into root, shows
 * only the top one, and zooms in a new top view after the first build; layout sizes that top view
 * to the page and lands the hero flights on it. markPopped hides a route until the program drops
 * it and reports "view_pop" once for that route. handleBack, reached from the window's event
 * filter or from a view, closes a drawer, asks the program or pops. For a top-level page, start
 * also registers this navigator with the deep links, and the destructor releases it.
 */
#include "page_navigation.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantAnimation>

#include "controls/core/build_owner.h"
#include "controls/core/control_host.h"
#include "controls/core/element.h"
#include "controls/page/page_props.h"
#include "controls/transitions/hero_flights.h"
#include "current_props.h"
#include "routing/deep_link_bootstrap.h"
#include "routing/route_uri.h"
#include "utils/debug_log.h"
#include "utils/event_watch.h"
#include "zuna_backend.h"

namespace zuna {
namespace {
// The duration of a view's move-in, also given to the hero flights so that both run together.
constexpr int kViewTransitionMs = 300;
}  // namespace

// The hero flights move within root over the same time as a view's transition.
PageNavigation::PageNavigation(Element& page, QQuickItem& root)
    : page_(page),
      root_(root),
      heroes_(std::make_unique<HeroFlights>(*page.context().items, root, kViewTransitionMs)) {}

PageNavigation::~PageNavigation() {
    // The filter object dies with this navigator, so it is taken off the window first; the router
    // registration is dropped so the deep links stop calling back into it.
    if (watchedWindow_ && windowWatch_) watchedWindow_->removeEventFilter(windowWatch_.get());
    if (const auto& deepLinks = page_.context().session->options().deepLinks)
        deepLinks->releaseRouter(this);
}

void PageNavigation::start() {
    setRoute(initialRoute());
}

// A nested page starts at the root. The top-level page starts where the
// platform sent the application before it was ready, and from now on takes
// the platform's routes itself.
std::string PageNavigation::initialRoute() {
    const ZunaBackendOptions& options = page_.context().session->options();
    // A control id marks a nested page; without deep links there is no held route to take.
    if (options.controlId || !options.deepLinks) return "/";
    // take() hands over the route held before the page was ready; with none, the page starts at
    // the root.
    const std::string route = normalizeRoute(options.deepLinks->take().value_or("/"));
    // From here on, routes that the platform pushes are normalized and set like the program's own.
    options.deepLinks->markRouterReady(this, [this](const std::string& pushed) {
        const std::string normalized = normalizeRoute(pushed);
        debugLog("ZunaRouteInformationProvider.didPushRouteInformation: " + route_ + " -> " +
                 normalized);
        setRoute(normalized);
    });
    return route;
}

void PageNavigation::setRoute(const std::string& route) {
    // An unchanged route is not reported to the session again.
    if (route == route_) return;
    route_ = route;
    page_.context().session->onRouteUpdated(route);
}

void PageNavigation::showViews(const std::vector<ControlPtr>& views, const BuildContext& below) {
    debugLog("Page navigator build: " + std::to_string(page_.control()->id()));
    // keys holds each view's route key for pruning; routes joins the keys with newlines as this
    // build's signature.
    std::set<std::string> keys;
    std::string routes;
    for (const auto& view : views) {
        keys.insert(ViewControl::routeKey(*view));
        routes += ViewControl::routeKey(*view) + "\n";
    }
    // Routes the program has removed forget being popped and reported, so a view that returns with
    // the same key shows again and can be reported again.
    std::erase_if(popped_, [&](const std::string& r) { return !keys.contains(r); });
    std::erase_if(reported_, [&](const std::string& r) { return !keys.contains(r); });
    std::vector<ControlPtr> shown;
    // Popped views drop out at once, before the program removes them.
    for (const auto& view : views) {
        if (!popped_.contains(ViewControl::routeKey(*view))) shown.push_back(view);
    }
    // Where the heroes of the top view are, before it may go.
    if (shownTop_ && shownTop_->item()) heroes_->noteDeparture(*shownTop_->item());
    views_.reconcile(shown, below, &root_, page_.host());
    // Every view learns its navigator and whether it is on top; only the top item stays visible.
    for (size_t i = 0; i < views_.size(); ++i) {
        const bool top = i + 1 == views_.size();
        if (auto* view = dynamic_cast<ViewControl*>(views_[i].element())) {
            view->setNavigation(this);
            view->setTop(top);
        }
        if (QQuickItem* item = views_[i].item()) item->setVisible(top);
    }
    // top is null when every view is popped or none were given.
    ControlHost* top = views_.size() ? &views_[views_.size() - 1] : nullptr;
    // The first views appear at once; a view that comes on top later moves in.
    if (top && top != shownTop_ && routesShown_) {
        animateIn(*top);
        heroes_->expectArrival();
    }
    // A build in which every view is popped keeps the last routes, so the next top that shows
    // still animates.
    if (!shown.empty()) routesShown_ = routes;
    shownTop_ = top;
}

void PageNavigation::layout(Size size) {
    // With no views there is nothing to size.
    if (views_.hosts().empty()) return;
    ControlHost& top = views_[views_.size() - 1];
    // Only the top view is laid out, tight to the page's size and placed at the origin.
    top.layout(tight(size));
    top.setOffset(Offset{0, 0});
    // Heroes land once the arriving view has its final geometry.
    if (top.item()) heroes_->land(*top.item());
}

void PageNavigation::animateIn(ControlHost& view) {
    QQuickItem* item = view.item();
    if (!item) return;
    // A new animation replaces any running one; the old one is destroyed together with its
    // connection.
    transition_ = std::make_unique<QVariantAnimation>();
    transition_->setDuration(kViewTransitionMs);
    transition_->setStartValue(0.0);
    transition_->setEndValue(1.0);
    transition_->setEasingCurve(QEasingCurve::OutCubic);
    // A zoom and fade, the desktop's page transition.
    QObject::connect(transition_.get(), &QVariantAnimation::valueChanged, item,
                     [item](const QVariant& v) {
                         // Worked numbers: at t = 0 the view is transparent at 92% size; at t =
                         // 0.5 it is half opaque at 96%; at t = 1 it is fully opaque at full size.
                         const double t = v.toDouble();
                         item->setOpacity(t);
                         item->setScale(0.92 + 0.08 * t);
                     });
    // The view is hidden from the start, before the first value arrives.
    item->setOpacity(0);
    transition_->start();
}

void PageNavigation::markPopped(const std::string& route) {
    // The rebuild is scheduled only on the first pop of a route, and only when the page has a
    // host.
    if (popped_.insert(route).second && page_.host())
        page_.context().owner->scheduleRebuild(page_.host());
    // "view_pop" goes out once per route, even with no subscribers, until the program drops the
    // view.
    if (reported_.insert(route).second) {
        page_.control()->triggerEventWithoutSubscribers("view_pop", Value(Map{{"route", route}}));
    }
}

void PageNavigation::popConfirmed(const Control& view) {
    // These are the page's declared views, not the shown ones, so the first declared view counts
    // even while others are popped.
    const auto views = currentProps<PageProps>(*page_.control(), page_.context()).views;
    if (!views.empty() && views.front().get() == &view) {
        // Leaving the first view is leaving the application's navigation,
        // which a desktop window does not do by itself.
        debugLog("SystemNavigator.pop");
        return;
    }
    markPopped(ViewControl::routeKey(view));
}

bool PageNavigation::handleBack() {
    debugLog("Page._handleSystemPopRoute");
    // Returning false lets the event go on to the window.
    if (views_.size() == 0) return false;
    ControlHost& top = views_[views_.size() - 1];
    const Control& view = *top.control();
    auto* element = dynamic_cast<ViewControl*>(top.element());
    // An open drawer takes back first and closes as if the user closed it.
    if (element && element->dismissDrawer()) return true;
    const ViewProps props = currentProps<ViewProps>(view, page_.context());
    // When the view can't pop, back is handled only if the program listens for the confirmation;
    // the view then asks it.
    if (!props.canPop) {
        if (!props.onConfirmPop) return false;
        if (element) element->confirmPop();
        return true;
    }
    // Back never pops the last remaining view.
    if (views_.size() < 2) return false;
    markPopped(ViewControl::routeKey(view));
    return true;
}

void PageNavigation::watchWindow() {
    QQuickWindow* window = root_.window();
    // For the same window the filter is already in place; for a null window the old filter is
    // removed and nothing new is installed.
    if (window == watchedWindow_) return;
    if (watchedWindow_ && windowWatch_) watchedWindow_->removeEventFilter(windowWatch_.get());
    watchedWindow_ = window;
    if (!window) return;
    // Returning true from the filter swallows the event once back was handled.
    windowWatch_ = std::make_unique<EventWatch>([this](QObject*, QEvent* event) {
        // Back: the back key, Alt+Left, or the mouse's back button.
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool back = key->key() == Qt::Key_Back ||
                              (key->key() == Qt::Key_Left && key->modifiers() == Qt::AltModifier);
            if (back) return handleBack();
        } else if (event->type() == QEvent::MouseButtonPress) {
            if (static_cast<QMouseEvent*>(event)->button() == Qt::BackButton) return handleBack();
        }
        return false;
    });
    window->installEventFilter(windowWatch_.get());
}

}  // namespace zuna
