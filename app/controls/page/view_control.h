#pragma once

#include <memory>
#include <qcoro/qcorotask.h>

#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"
#include "controls/core/method_listener.h"
#include "controls/page/page_props.h"
#include "controls/scrolling/scrollable_control.h"
#include "layout/flex_layout.h"
#include "scaffold_slots.h"

namespace zuna {

class DecorationItem;
class OneShot;

// What a view asks of the page that shows it.
class ViewNavigation {
public:
    virtual ~ViewNavigation() = default;
    // The program confirmed leaving the view.
    virtual void popConfirmed(const Control& view) = 0;
    // The user asked to leave the top view (its app bar's back button).
    virtual void back() = 0;
};

// One screen of the page: a scaffold with an app bar slot, the body (a
// padded column of the view's controls), bottom bar and floating button
// slots, and, on the top view, the page's overlay and dialogs above the body.
class ViewControl final : public DeclaredElement<ViewProps> {
public:
    ViewControl(ControlPtr control, const BuildContext& context);
    ~ViewControl() override;

    QQuickItem* item() const override;
    // Writes build lines of its own.
    std::optional<std::string> buildLogName() const override { return std::nullopt; }
    void apply() override;
    // Its look depends on more than its props: whether it is on top, and the
    // page's overlay and dialogs.
    bool alwaysApply() const override { return true; }
    Size layout(const BoxConstraints& constraints) override;

    // The page tells its last view that it carries the overlay.
    void setTop(bool top);
    void setNavigation(ViewNavigation* navigation) { navigation_ = navigation; }
    // Back was refused by "can_pop": asks the program through "confirm_pop"
    // and leaves the view when it answers true within 300 seconds. A second
    // request while one is pending fails the first with "Aborted".
    QCoro::Task<void> confirmPop();
    // Back closes an open drawer first, as the user's close: true when one was open.
    bool dismissDrawer() { return slots_.drawers().dismiss(); }
    // The route that names the view: its "route", else its id.
    static std::string routeKey(const Control& view);

private:
    struct PendingPop;
    MethodListener::Methods methods();
    // The program's answer to "confirm_pop".
    void answerPop(const Value& args);
    void watch(ControlPtr& watched, uint64_t& listener, ControlPtr now);
    // Another view of the page lies below this one.
    bool hasViewBelow() const;

    std::unique_ptr<QQuickItem> root_;
    DecorationItem* background_;
    DecorationItem* decoration_;   // "decoration", behind the whole view
    DecorationItem* foreground_;   // "foreground_decoration", over it
    QQuickItem* bodyItem_;
    ScrollableControl bodyScroll_;  // around the body column, inside the padding
    QQuickItem* overlayItem_;
    ChildHosts body_;
    ScaffoldSlots slots_;
    ChildHosts overlay_;
    FlexParams bodyParams_;
    EdgeInsets padding_ = EdgeInsets::all(10);
    bool top_ = false;
    ViewNavigation* navigation_ = nullptr;
    std::shared_ptr<PendingPop> pendingPop_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    ControlPtr overlayControl_, dialogsControl_;
    uint64_t overlayListener_ = 0, dialogsListener_ = 0;
    MethodListener methods_;
};

}  // namespace zuna
