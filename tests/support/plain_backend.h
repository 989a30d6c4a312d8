#pragma once

#include "models/control.h"
#include "models/weak_value_map.h"

namespace zuna::test {

// The least a control tree needs from a session: the id index and merging
// write-backs. Events go nowhere.
class PlainBackend : public ControlBackend {
public:
    WeakValueMap& controlIndex() override { return index; }
    void triggerControlEvent(Control&, std::string_view, const Value&) override {}
    void triggerControlEventById(int64_t, std::string_view, const Value&) override {}
    void updateControl(int64_t id, const Map& props, bool notify, bool) override {
        if (ControlPtr control = index.get(id)) control->update(props, notify);
    }

    WeakValueMap index;
};

}  // namespace zuna::test
