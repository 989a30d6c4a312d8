#pragma once

#include <memory>
#include <unordered_map>

#include "controls/core/build_context.h"
#include "models/control.h"

class QQuickItem;

namespace zuna {

class ControlHost;

// Hosts for the items of a long list that exist only while they are shown:
// made when an item is first asked for, dropped by the next sweep unless
// asked for again since the last one. Keyed by control, so that an item
// that moves keeps its element.
class LazyChildren {
public:
    LazyChildren();
    ~LazyChildren();

    ControlHost* obtain(const ControlPtr& control, const BuildContext& context,
                        QQuickItem* parentItem, ControlHost* owner);
    // Drops every host not obtained since the last sweep.
    void sweep();
    // A new theme or direction from above reaches the hosts that exist.
    void setContext(const BuildContext& context);
    void clear();
    size_t size() const { return hosts_.size(); }

private:
    struct Entry {
        std::unique_ptr<ControlHost> host;
        bool used = true;
    };
    std::unordered_map<const Control*, Entry> hosts_;
};

}  // namespace zuna
