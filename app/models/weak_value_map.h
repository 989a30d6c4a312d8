#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace zuna {

class Control;

// The session's index from control id to control. It never keeps a control
// alive: a control leaves the index when it is destroyed, and a control whose
// entry was taken over by another one with the same id is no longer found.
// Controls may outlive the index (a UI element can still hold one); the index
// detaches them when it goes, so their destruction never touches a dead index.
class WeakValueMap {
public:
    WeakValueMap() = default;
    WeakValueMap(const WeakValueMap&) = delete;
    WeakValueMap& operator=(const WeakValueMap&) = delete;
    ~WeakValueMap();

    // Enters control under its id, replacing an earlier entry for that id.
    void set(const std::shared_ptr<Control>& control);
    // The control, or null when the id is unknown or its control is being destroyed.
    std::shared_ptr<Control> get(int64_t id) const;
    void remove(int64_t id);
    size_t length() const { return entries_.size(); }

private:
    friend class Control;
    void forget(Control& control);

    std::unordered_map<int64_t, Control*> entries_;
};

}  // namespace zuna
