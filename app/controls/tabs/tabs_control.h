#pragma once

#include <memory>

#include "controls/boxes/single_child_control.h"
#include "controls/core/declared_element.h"
#include "controls/core/error_slot.h"
#include "controls/core/method_listener.h"
#include "controls/tabs/tabs_props.h"
#include "tab_controller.h"

namespace zuna {

// What a tab bar and a tab view hold of their Tabs: the controller, which
// Tabs replaces when the tab count changes, and word of that.
struct TabsLink {
    // Shared: a bar or a view may outlive the Tabs element or the controller's replacement.
    std::shared_ptr<TabController> controller;
    ListenerList<> replaced;
};

// "Tabs": owns the tab controller of the TabBar and TabBarView in its
// content, reports each settled selection (write-back, then "change"), moves
// the selection when the program changes "selected_index" or calls "move_to".
class TabsControl final : public DeclaredElement<TabsProps, SingleChildControl> {
public:
    TabsControl(ControlPtr control, const BuildContext& context);
    ~TabsControl() override;

    std::optional<std::string> buildLogName() const override { return "TabsControl"; }
    void apply() override;
    // The selection is the user's too: the program's index may equal the one
    // last applied and still differ from the tab shown.
    bool alwaysApply() const override { return true; }
    Size layout(const BoxConstraints& constraints) override;

    const std::shared_ptr<TabsLink>& link() const { return link_; }
    // The Tabs element around an element, through its hosts; null outside one.
    static TabsControl* enclosing(const Element& element);

private:
    // A new controller of that length starting at that index.
    void setUp(int length, int index, Duration duration);
    void selectionChanged();
    MethodListener::Methods methods();

    std::shared_ptr<TabsLink> link_ = std::make_shared<TabsLink>();
    ListenerList<>::Id listener_ = 0;
    ErrorSlot error_;
    MethodListener methods_;
};

}  // namespace zuna
