/*
 * Coalesces rebuilds. Hosts are queued as dirty, and one deferred flush rebuilds them by depth and
 * then calls the installed layout pass. Requests only set state, and schedule queues at most one
 * flush call. A host being destroyed calls forget, so a running pass skips it. Two tables, by
 * control id and by scroll key, let hosts be found outside the tree.
 */
#include "build_owner.h"

#include <QMetaObject>
#include <algorithm>

#include "control_host.h"

namespace zuna {

BuildOwner::BuildOwner(QObject* parent) : QObject(parent) {}
BuildOwner::~BuildOwner() = default;

void BuildOwner::scheduleRebuild(ControlHost* host) {
    // A host is queued only once, however many changes arrive, and it keeps its first place in the
    // queue.
    if (std::find(dirty_.begin(), dirty_.end(), host) == dirty_.end()) dirty_.push_back(host);
    schedule();
}

void BuildOwner::forget(ControlHost* host) {
    // During a pass the host may already sit in the batch being walked, so it is also remembered
    // there and skipped.
    std::erase(dirty_, host);
    if (flushing_) forgotten_.insert(host);
}

void BuildOwner::registerHost(int64_t controlId, ControlHost* host) {
    // This is a multimap because several hosts can show one control id at once.
    hosts_.emplace(controlId, host);
}

void BuildOwner::unregisterHost(int64_t controlId, ControlHost* host) {
    auto [first, last] = hosts_.equal_range(controlId);
    for (auto it = first; it != last; ++it) {
        // Only this host's entry is removed; other hosts of the same id stay registered.
        if (it->second == host) {
            hosts_.erase(it);
            return;
        }
    }
}

ControlHost* BuildOwner::hostFor(int64_t controlId) const {
    ControlHost* newest = nullptr;
    auto [first, last] = hosts_.equal_range(controlId);
    // The last host in the id's range is the one returned.
    for (auto it = first; it != last; ++it) newest = it->second;
    return newest;
}

void BuildOwner::registerScrollKey(const std::string& key, ControlHost* host) {
    // A new registration of a key replaces whichever host held it.
    scrollKeys_[key] = host;
}

void BuildOwner::unregisterScrollKey(const std::string& key, ControlHost* host) {
    const auto found = scrollKeys_.find(key);
    // The key is dropped only while it still names this host, so an older host going away leaves a
    // newer host's key in place.
    if (found != scrollKeys_.end() && found->second == host) scrollKeys_.erase(found);
}

ControlHost* BuildOwner::scrollKeyHost(const std::string& key) const {
    const auto found = scrollKeys_.find(key);
    return found == scrollKeys_.end() ? nullptr : found->second;
}

void BuildOwner::scheduleLayout() {
    layoutPending_ = true;
    schedule();
}

void BuildOwner::schedule() {
    // During a flush nothing is queued, because the running rebuild loop picks up hosts marked
    // dirty while it runs.
    if (scheduled_ || flushing_) return;
    scheduled_ = true;
    QMetaObject::invokeMethod(this, &BuildOwner::flush, Qt::QueuedConnection);
}

void BuildOwner::flush() {
    scheduled_ = false;
    // flush can also be called directly while a queued call is pending. The queued call then finds
    // nothing dirty.
    if (flushing_) return;
    flushing_ = true;
    // Outermost first: rebuilding a parent may rebuild or drop its children.
    while (!dirty_.empty()) {
        // Moving the batch out lets rebuilds queue more hosts into dirty_, and the while loop
        // takes those in a further round.
        std::vector<ControlHost*> batch = std::move(dirty_);
        dirty_.clear();
        // The stable sort keeps queue order among hosts of equal depth.
        std::stable_sort(batch.begin(), batch.end(),
                         [](ControlHost* a, ControlHost* b) { return a->depth() < b->depth(); });
        for (ControlHost* host : batch) {
            if (forgotten_.contains(host)) continue;
            host->rebuild();
        }
        forgotten_.clear();
        // Any round of rebuilds implies a layout.
        layoutPending_ = true;
    }
    if (layoutPending_ && layoutPass_) {
        layoutPending_ = false;
        layoutPass_();
    }
    // Without an installed layout pass, a pending layout is simply dropped.
    layoutPending_ = false;
    flushing_ = false;
}

}  // namespace zuna
