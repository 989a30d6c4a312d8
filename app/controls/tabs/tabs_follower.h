#pragma once

#include <functional>
#include <memory>

#include "tabs_control.h"

namespace zuna {

class TabController;

// How a bar or a view holds on to its enclosing Tabs: the link, and the
// listeners on the controller in force, moved to the new controller when
// the Tabs replaces it (a new length).
class TabsFollower {
public:
    struct Calls {
        std::function<void()> replaced;  // after moving to a new controller
        std::function<void()> value;     // the controller's position moved
        std::function<void()> index;     // its index changed (optional)
    };
    explicit TabsFollower(Calls calls) : calls_(std::move(calls)) {}
    ~TabsFollower() { follow(nullptr); }
    TabsFollower(const TabsFollower&) = delete;
    TabsFollower& operator=(const TabsFollower&) = delete;

    // Follows this link (none: stops following).
    void follow(const std::shared_ptr<TabsLink>& link);
    bool following() const { return link_ != nullptr; }
    TabController* controller() const { return link_ ? link_->controller.get() : nullptr; }

private:
    void listen();
    void unlisten();

    Calls calls_;
    std::shared_ptr<TabsLink> link_;
    std::shared_ptr<TabController> listened_;
    ListenerList<>::Id value_ = 0, index_ = 0, replaced_ = 0;
};

}  // namespace zuna
