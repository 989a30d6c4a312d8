#pragma once

#include <memory>

#include "controls/core/child_hosts.h"
#include "controls/core/element.h"
#include "layout/flex_layout.h"

namespace zuna {

class DecorationItem;

// One screen of the page: a scaffold with an app bar slot, the body (a
// padded column of the view's controls), bottom bar and floating button
// slots, and, on the top view, the page's overlay and dialogs above the body.
class ViewControl final : public Element {
public:
    ViewControl(ControlPtr control, const BuildContext& context);
    ~ViewControl() override;

    QQuickItem* item() const override;
    void update() override;
    Size layout(const BoxConstraints& constraints) override;

    // The page tells its last view that it carries the overlay.
    void setTop(bool top);
    // The route that names the view: its "route", else its id.
    static std::string routeKey(const Control& view);

private:
    void watch(ControlPtr& watched, uint64_t& listener, ControlPtr now);

    std::unique_ptr<QQuickItem> root_;
    DecorationItem* background_;
    QQuickItem* bodyItem_;
    QQuickItem* columnItem_;  // the body column, inside the padding
    QQuickItem* overlayItem_;
    ChildHosts body_;
    ChildHost appBar_;
    ChildHost bottomBar_;
    ChildHost floatingButton_;
    ChildHosts overlay_;
    FlexSpec bodySpec_;
    EdgeInsets padding_ = EdgeInsets::all(10);
    bool top_ = false;
    ControlPtr overlayControl_, dialogsControl_;
    uint64_t overlayListener_ = 0, dialogsListener_ = 0;
};

}  // namespace zuna
