#pragma once

// Private to Control: what it keeps only once somebody listens to it, so that
// the many controls nobody watches stay small.

#include <memory>
#include <utility>
#include <vector>

#include "control.h"
#include "utils/listener_list.h"

namespace zuna {

class OneShot;

struct Control::Observers {
    ListenerList<> listeners;
    std::vector<std::pair<ListenerId, InvokeMethodListener>> invokeListeners;
    ListenerId nextInvokeId = 1;
    // Changes whenever invokeListeners does; a call fails when it changes under it.
    uint64_t invokeListenersVersion = 0;
    // Exists between the first call that found no listener and the first
    // listener's registration.
    std::shared_ptr<OneShot> listenerReady;
};

}  // namespace zuna
