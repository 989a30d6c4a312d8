#pragma once

#include <memory>
#include <vector>

#include "build_context.h"
#include "models/control.h"

class QQuickItem;

namespace zuna {

class ControlHost;

// The hosts of an element's child controls, reconciled by key (the control's
// "key", else its id): survivors are kept and moved, never rebuilt; new
// controls get new hosts; hosts of controls that left are destroyed.
class ChildHosts {
public:
    ChildHosts();
    ~ChildHosts();
    ChildHosts(ChildHosts&&) noexcept;
    ChildHosts& operator=(ChildHosts&&) noexcept;

    // Brings the hosts in step with the controls, in their order, each item
    // stacked in list order under parentItem. True when the list changed.
    bool reconcile(const std::vector<ControlPtr>& controls, const BuildContext& context,
                   QQuickItem* parentItem, ControlHost* owner);
    void clear();

    const std::vector<std::unique_ptr<ControlHost>>& hosts() const { return hosts_; }
    size_t size() const { return hosts_.size(); }
    ControlHost& operator[](size_t i) const { return *hosts_[i]; }

private:
    std::vector<std::unique_ptr<ControlHost>> hosts_;
};

// One optional child ("content"): the same rules for a list of at most one.
class ChildHost {
public:
    bool reconcile(const ControlPtr& control, const BuildContext& context, QQuickItem* parentItem,
                   ControlHost* owner);
    ControlHost* get() const;
    explicit operator bool() const { return hosts_.size() > 0; }
    ControlHost* operator->() const { return get(); }

private:
    ChildHosts hosts_;
};

}  // namespace zuna
