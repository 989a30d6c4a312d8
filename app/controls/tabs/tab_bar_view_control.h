#pragma once

#include <memory>

#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"
#include "controls/core/error_slot.h"
#include "controls/scrolling/scroll_position.h"
#include "controls/tabs/tabs_props.h"
#include "tabs_control.h"
#include "tabs_follower.h"

namespace zuna {

class ScrollViewItem;

// "TabBarView": one page per tab side by side, showing the controller's
// position: pages slide along while the selection animates, and a drag (a
// finger's or the mouse's) moves them and the bar's indicator together;
// the release settles on a page, which becomes the selected tab.
class TabBarViewControl final : public DeclaredElement<TabBarViewProps> {
public:
    TabBarViewControl(ControlPtr control, const BuildContext& context);
    ~TabBarViewControl() override;

    QQuickItem* item() const override;
    std::optional<std::string> buildLogName() const override { return "TabBarViewControl"; }
    void apply() override;
    // "disabled" (from above too) decides whether the pages swipe.
    bool alwaysApply() const override { return true; }
    Size layout(const BoxConstraints& constraints) override;

private:
    TabController* controller() const;
    double extent() const;
    int pageCount() const { return int(pages_.size()); }
    // The pages where the controller's position puts them.
    void follow();
    void scrolled();
    void settled();
    void released(double velocity);
    void placePages();

    TabsFollower tabs_;  // declared first: it is made first and goes last
    std::unique_ptr<ScrollViewItem> root_;
    QQuickItem* content_;
    ChildHosts pages_;
    ErrorSlot error_;
    ScrollPosition position_;
    Size size_{};
    // The user moves the pages (a drag and its settling): the controller
    // follows them, not the other way round.
    bool userDriven_ = false;
    std::optional<int> settleTo_;
};

}  // namespace zuna
