/*
 * Reconciles a parent's new child list against its existing hosts, using an identity string for
 * each child. Kept hosts move into the new order, new controls get new hosts, and left-over hosts
 * are destroyed when the vector is replaced. The children's items are then restacked in list
 * order. ChildHost applies the same steps to a list of at most one.
 */
#include "child_hosts.h"

#include <QQuickItem>
#include <string>
#include <unordered_map>

#include "control_host.h"

namespace zuna {
namespace {

// The identity of a child among its siblings. A value key keeps its kind, so
// the text "1" and the integer 1 are different keys.
std::string identityOf(const Control& control, const std::optional<ControlKey>& key) {
    // Without a key, the control id identifies the child: id 42 gives "#42". The '#' keeps it
    // apart from key identities, which start with 'S' or 'V'.
    if (!key) return "#" + std::to_string(control.id());
    const Value& v = key->value;
    const char kind = v.isText() ? 's' : v.isInt() ? 'i' : v.isDouble() ? 'd' : v.isBool() ? 'b' : 'o';
    // For example, a value key holding the integer 1 gives "Vi1", and the text "1" gives "Vs1".
    return std::string(1, key->kind == ControlKey::Kind::Scroll ? 'S' : 'V') + kind + v.toString();
}

}  // namespace

ChildHosts::ChildHosts() = default;
ChildHosts::~ChildHosts() = default;
ChildHosts::ChildHosts(ChildHosts&&) noexcept = default;
ChildHosts& ChildHosts::operator=(ChildHosts&&) noexcept = default;

void ChildHosts::clear() {
    hosts_.clear();
}

bool ChildHosts::reconcile(const std::vector<ControlPtr>& controls, const BuildContext& context,
                           QQuickItem* parentItem, ControlHost* owner) {
    std::unordered_map<std::string, size_t> old;
    old.reserve(hosts_.size());
    for (size_t i = 0; i < hosts_.size(); ++i) {
        // When two old hosts share an identity, emplace keeps the first index. The later host is
        // never matched and is destroyed.
        old.emplace(identityOf(*hosts_[i]->control(), hosts_[i]->key()), i);
    }
    bool changed = controls.size() != hosts_.size();
    std::vector<std::unique_ptr<ControlHost>> next;
    next.reserve(controls.size());
    for (size_t i = 0; i < controls.size(); ++i) {
        const ControlPtr& control = controls[i];
        const auto found = old.find(identityOf(*control, identityKey(*control)));
        // A host is reused only for the very same control object. The null check covers a host
        // that was already moved into next, so a second control with the same identity gets a
        // fresh host.
        if (found != old.end() && hosts_[found->second] && hosts_[found->second]->control() == control) {
            // A kept host at a new index counts as a change; for example, swapping two children.
            changed |= found->second != i;
            next.push_back(std::move(hosts_[found->second]));
            // The kept host receives the current context, since theme or direction may differ from
            // its last build.
            next.back()->setContext(context);
        } else {
            changed = true;
            next.push_back(std::make_unique<ControlHost>(control, context, parentItem, owner));
        }
    }
    hosts_ = std::move(next);  // hosts left behind are destroyed here
    if (changed) {
        // Paint in list order: later children on top.
        QQuickItem* previous = nullptr;
        for (const auto& host : hosts_) {
            QQuickItem* item = host->item();
            if (!item) continue;
            // stackAfter puts each item just above the one before it, so later children paint on
            // top. Hosts without an item are skipped.
            if (previous) item->stackAfter(previous);
            previous = item;
        }
    }
    return changed;
}

bool ChildHost::reconcile(const ControlPtr& control, const BuildContext& context, QQuickItem* parentItem,
                          ControlHost* owner) {
    std::vector<ControlPtr> list;
    // A null control gives an empty list, which destroys any host shown before.
    if (control) list.push_back(control);
    return hosts_.reconcile(list, context, parentItem, owner);
}

ControlHost* ChildHost::get() const {
    return hosts_.size() ? &hosts_[0] : nullptr;
}

}  // namespace zuna
