/*
 * Connects at once: the coroutine finishes without waiting or sending anything.
 */
#include "javascript_backend_channel.h"

#include <QCoroTask>

namespace zuna {

QCoro::Task<void> ZunaJavaScriptBackendChannel::connect() {
    co_return;
}

}  // namespace zuna
