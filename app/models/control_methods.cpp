// Method calls from the Python program, answered by the UI elements and
// services that registered on the control. Runs on the session's event loop.
#include <QMetaObject>
#include <algorithm>
#include <qcoro/qcorotask.h>

#include "control.h"
#include "control_observers.h"
#include "utils/debug_log.h"
#include "utils/error.h"
#include "utils/one_shot.h"

namespace zuna {
namespace {
constexpr int64_t kLongestListenerWaitMicroseconds = 60'000'000;
}  // namespace

Control::ListenerId Control::addInvokeMethodListener(InvokeMethodListener listener) {
    Observers& obs = observers();
    const ListenerId id = obs.nextInvokeId++;
    obs.invokeListeners.emplace_back(id, std::move(listener));
    ++obs.invokeListenersVersion;
    if (auto ready = std::move(obs.listenerReady)) {
        // Waiting calls resume on the next loop turn, once whoever registers
        // has finished setting itself up.
        QMetaObject::invokeMethod(
            ready.get(), [ready] { ready->release(); }, Qt::QueuedConnection);
    }
    return id;
}

void Control::removeInvokeMethodListener(ListenerId id) {
    if (!observers_) return;
    auto& listeners = observers_->invokeListeners;
    std::erase_if(listeners, [id](const auto& l) { return l.first == id; });
    ++observers_->invokeListenersVersion;
}

QCoro::Task<Value> Control::invokeMethod(std::string name, Value args, Duration timeout) {
    const ControlPtr self = shared_from_this();  // alive while the call runs
    if (DebugLog::enabled()) {
        std::string line;
        appendTo(line);
        line += "." + name + "(" + args.toString() + ")";
        DebugLog::write(line);
    }
    Observers& obs = observers();
    if (obs.invokeListeners.empty()) {
        if (!obs.listenerReady) obs.listenerReady = std::make_shared<OneShot>();
        const std::shared_ptr<OneShot> ready = obs.listenerReady;
        // The timeout bounds only the wait for the control's element; one
        // that has not come within a minute is not coming, and a program's
        // absurd timeout must still get its answer.
        const int64_t waitFor = std::min(timeout.microseconds, kLongestListenerWaitMicroseconds);
        const auto limit = std::chrono::milliseconds((waitFor + 999) / 1000);
        if (!co_await ready->wait(limit)) {
            std::string message = "Timeout waiting for invoke method listener for ";
            appendTo(message);
            message += "." + name;
            throw ZunaTimeoutError(message, waitFor);
        }
    }
    if (obs.invokeListeners.empty()) throw ZunaError("No invoke method listeners registered.");

    const uint64_t version = obs.invokeListenersVersion;
    const auto listeners = obs.invokeListeners;
    List results;
    results.reserve(listeners.size());
    for (const auto& [id, listener] : listeners) {
        results.push_back(co_await listener(name, args));
        if (obs.invokeListenersVersion != version) {
            throw ZunaError("Invoke method listeners changed during the call.");
        }
    }
    if (results.size() == 1) co_return std::move(results.front());
    co_return Value(std::move(results));
}

}  // namespace zuna
