#pragma once

#include <memory>
#include <vector>

#include "controls/core/child_hosts.h"
#include "controls/core/declared_element.h"
#include "controls/core/error_slot.h"
#include "controls/scrolling/scroll_position.h"
#include "controls/tabs/tabs_props.h"
#include "tab_bar_look.h"
#include "tab_indicator.h"
#include "tabs_control.h"
#include "tabs_follower.h"

class QObject;

namespace zuna {

class DecorationItem;
class EventWatch;
class InkItem;
class PointerItem;
class ScrollViewItem;

// "TabBar": the tabs of the enclosing Tabs side by side, the divider under
// them and the indicator that follows the controller's position, sliding
// with an animation or with the pages under a finger. A tap selects a tab
// through the controller and reports "click"; arrow keys move the focus
// between tabs and Enter or Space selects. A scrollable bar keeps each tab
// its own width, scrolls, and brings the selected tab into the middle.
class TabBarControl final : public DeclaredElement<TabBarProps> {
public:
    TabBarControl(ControlPtr control, const BuildContext& context);
    ~TabBarControl() override;

    QQuickItem* item() const override;
    Wrapper wrapper() const override { return Wrapper::Base; }
    std::optional<std::string> buildLogName() const override { return "TabBarControl"; }
    void apply() override;
    // The tabs' own properties (disabled, labels) count too.
    bool alwaysApply() const override { return true; }
    Size layout(const BoxConstraints& constraints) override;

protected:
    double intrinsic(IntrinsicKind kind, double extent) override;

private:
    struct Cell;
    TabController* controller() const;
    bool tabDisabled(int index) const;
    void tapped(int index);
    void hovered(int index, bool inside);
    bool keyPressed(int key);
    // Label colours, the indicator and the focus ring for the position now.
    void paint();
    void styleLabels();
    void placeStrip();
    void revealSelected(bool animate);
    double tabHeight();

    TabsFollower tabs_;  // declared first: it is made first and goes last
    std::unique_ptr<ScrollViewItem> root_;
    QQuickItem* strip_;  // the tabs, scrolled
    DecorationItem* divider_;
    DecorationItem* indicator_;
    DecorationItem* focusRing_;
    std::vector<std::unique_ptr<Cell>> cells_;
    std::vector<TabSpan> tabSpans_, labelSpans_;  // in the strip
    ErrorSlot error_;
    TabBarLook look_;
    ScrollPosition position_;
    double stripWidth_ = 0, viewport_ = 0, height_ = 0;
    int styledIndex_ = -1;
    int focusIndex_ = 0;
    std::unique_ptr<EventWatch> keys_;
};

}  // namespace zuna
