#pragma once

#include <map>
#include <string_view>

#include "literal.h"
#include "models/control.h"
#include "models/weak_value_map.h"

namespace zuna::test {

// A session stand-in: owns the id index and records every notification.
class TreeFixture : public ControlBackend {
public:
    WeakValueMap& controlIndex() override { return index; }

    // Events and write-backs are recorded as the session would send them.
    void triggerControlEvent(Control& control, std::string_view name, const Value& data) override {
        if (control.hasEventHandler(name)) triggerControlEventById(control.id(), name, data);
    }
    void triggerControlEventById(int64_t id, std::string_view name, const Value& data) override {
        events.push_back(Value(Map{{"target", id}, {"name", name}, {"data", data}}));
    }
    void updateControl(int64_t id, const Map& props, bool notify, bool python) override {
        auto control = index.get(id);
        if (!control) return;
        control->update(props, notify);
        if (python) updates.push_back(Value(Map{{"id", id}, {"props", Value(props)}}));
    }

    // Builds a control tree from a literal wire map.
    ControlPtr build(std::string_view literal, const ControlPtr& parent = nullptr) {
        return Control::fromMap(lit(literal).map(), this, parent);
    }

    // Counts notify() calls reaching each control's listeners from now on.
    void watch(const ControlPtr& control) {
        control->addListener([this, id = control->id()] { ++notified[id]; });
    }

    ControlPtr find(int64_t id) const { return index.get(id); }

    WeakValueMap index;
    std::map<int64_t, int> notified;
    std::vector<Value> events;
    std::vector<Value> updates;
};

}  // namespace zuna::test
