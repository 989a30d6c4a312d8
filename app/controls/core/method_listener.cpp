/*
 * Registers a dispatcher on the control for the listener's lifetime. Each call is optionally
 * logged, then looked up by name and forwarded to its handler's task; an unknown name fails or
 * answers nil.
 */
#include "method_listener.h"

#include "utils/debug_log.h"
#include "utils/error.h"

namespace zuna {

MethodListener::MethodListener(ControlPtr control, Methods methods, Options options)
    : control_(std::move(control)), methods_(std::move(methods)), options_(std::move(options)) {
    // The callback captures this, so the destructor must unregister it.
    id_ = control_->addInvokeMethodListener([this](std::string name, Value args) {
        return dispatch(std::move(name), std::move(args));
    });
}

MethodListener::MethodListener(ControlPtr control, Methods methods)
    : MethodListener(std::move(control), std::move(methods), Options{}) {}

MethodListener::~MethodListener() {
    control_->removeInvokeMethodListener(id_);
}

QCoro::Task<Value> MethodListener::answered(Value result) {
    co_return result;
}

QCoro::Task<Value> MethodListener::dispatch(std::string name, Value args) {
    if (!options_.logAs.empty() && DebugLog::enabled()) {
        DebugLog::write(options_.logAs + "." + name + "(" + args.toString() + ")");
    }
    const auto method = methods_.find(name);
    if (method == methods_.end()) {
        // Thrown inside the coroutine, so it reaches whoever awaits the task.
        if (options_.unknown) throw ZunaError(*options_.unknown + name);
        co_return Value();
    }
    // Only the handler's task is awaited: this listener may be gone by the
    // time it completes.
    co_return co_await method->second(std::move(args));
}

const Value& argument(const Value& args, std::string_view name) {
    // A static nil lets non-map arguments still return a reference.
    static const Value none;
    return args.isMap() ? args.map().get(name) : none;
}

}  // namespace zuna
