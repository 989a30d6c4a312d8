#pragma once

#include <string>

#include "utils/listener_list.h"

namespace zuna {

// The observable error text of an application root: a nested application
// reports it to its parent, a top-level one to the page's "error" event.
class ZunaAppErrorsHandler {
public:
    using ListenerId = ListenerList<>::Id;

    const std::string& error() const { return error_; }
    void setError(std::string error) {
        if (error == error_) return;
        error_ = std::move(error);
        listeners_.notify();
    }
    ListenerId listen(std::function<void()> listener) { return listeners_.add(std::move(listener)); }
    void unlisten(ListenerId id) { listeners_.remove(id); }

private:
    std::string error_;
    ListenerList<> listeners_;
};

}  // namespace zuna
