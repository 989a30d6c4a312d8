/*
 * Keeps raw Control pointers by id, and each entered control keeps a back-pointer index_ to the
 * map, so either side can unlink the other. set links a control, remove and forget unlink one, and
 * the destructor clears every back-pointer still held.
 */
#include "weak_value_map.h"

#include "control.h"

namespace zuna {

WeakValueMap::~WeakValueMap() {
    for (auto& [id, control] : entries_) control->index_ = nullptr;
}

void WeakValueMap::set(const std::shared_ptr<Control>& control) {
    auto [it, inserted] = entries_.try_emplace(control->id(), control.get());
    // Same id but a different control: the old control's back-pointer is cleared, and the entry
    // now points at the new control.
    if (!inserted && it->second != control.get()) {
        it->second->index_ = nullptr;  // taken over: no longer this index's entry
        it->second = control.get();
    }
    // A control coming from another index leaves that index first, so it is listed in one index at
    // most.
    if (control->index_ && control->index_ != this) control->index_->forget(*control);
    control->index_ = this;
}

std::shared_ptr<Control> WeakValueMap::get(int64_t id) const {
    auto it = entries_.find(id);
    if (it == entries_.end()) return nullptr;
    // Empty while the control is being destroyed.
    return it->second->weak_from_this().lock();
}

void WeakValueMap::remove(int64_t id) {
    auto it = entries_.find(id);
    if (it == entries_.end()) return;
    it->second->index_ = nullptr;
    entries_.erase(it);
}

void WeakValueMap::forget(Control& control) {
    auto it = entries_.find(control.id());
    if (it != entries_.end() && it->second == &control) entries_.erase(it);
    control.index_ = nullptr;
}

}  // namespace zuna
