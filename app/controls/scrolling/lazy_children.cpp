/*
 * Keeps on-demand item hosts in a map keyed by control pointer, each with a used flag. obtain
 * creates or reuses a host and marks it; sweep erases the unmarked hosts and clears the marks on
 * the rest for the next pass.
 */
#include "lazy_children.h"

#include "controls/core/control_host.h"

namespace zuna {

LazyChildren::LazyChildren() = default;
LazyChildren::~LazyChildren() = default;

ControlHost* LazyChildren::obtain(const ControlPtr& control, const BuildContext& context,
                                  QQuickItem* parentItem, ControlHost* owner) {
    Entry& entry = hosts_[control.get()];
    // A host that already exists is reused as it is; the parent item and owner are only used when
    // it is made.
    if (!entry.host) entry.host = std::make_unique<ControlHost>(control, context, parentItem, owner);
    entry.used = true;
    return entry.host.get();
}

void LazyChildren::clear() {
    hosts_.clear();
}

void LazyChildren::sweep() {
    for (auto it = hosts_.begin(); it != hosts_.end();) {
        if (!it->second.used) {
            it = hosts_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

void LazyChildren::setContext(const BuildContext& context) {
    for (auto& [control, entry] : hosts_)
        entry.host->setContext(context);
}

}  // namespace zuna
