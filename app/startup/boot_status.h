#pragma once

#include <functional>
#include <optional>
#include <string>

#include "utils/listener_list.h"

namespace zuna {

enum class BootStage {
    preparing,   // directories, environment and bridges are being prepared
    startingUp,  // the Python program is starting or running
};

// What the boot screen shows until the first page is ready.
struct BootStatus {
    BootStage stage = BootStage::startingUp;
    std::optional<std::string> message;  // an error text; absent while things go well
    bool ready = false;

    friend bool operator==(const BootStatus&, const BootStatus&) = default;
};

// The one boot status of a client. Assigning an equal value changes nothing;
// another value tells every listener synchronously.
class BootStatusObservable {
public:
    using ListenerId = ListenerList<>::Id;

    const BootStatus& value() const { return value_; }
    void set(BootStatus status);

    ListenerId listen(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
    void unlisten(ListenerId id) { listeners_.remove(id); }

private:
    BootStatus value_;
    ListenerList<> listeners_;
};

}  // namespace zuna
