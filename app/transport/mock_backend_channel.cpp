#include "mock_backend_channel.h"

#include <QCoroTask>
#include <QCoroTimer>
#include <string>

#include "utils/debug_log.h"

namespace zuna {

QCoro::Task<void> ZunaMockBackendChannel::connect() {
    co_await QCoro::sleepFor(connectDelay_);
    // Nothing of the channel is touched after the wait: it may be gone.
    debugLog("Connected to the Mock Zuna backend channel");
}

void ZunaMockBackendChannel::send(const QByteArray& packet) {
    const std::string type = packet.isEmpty() ? "none" : std::to_string(quint8(packet[0]));
    debugLog("Send packet: type=" + type + " len=" + std::to_string(packet.size()));
}

void ZunaMockBackendChannel::disconnect() {
    debugLog("Disconnected from the Mock Zuna backend channel");
}

}  // namespace zuna
