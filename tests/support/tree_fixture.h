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
};

}  // namespace zuna::test
