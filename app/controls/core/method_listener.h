#pragma once

#include <qcoro/qcorotask.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "models/control.h"

namespace zuna {

// Answers the methods the Python program calls on a control for as long as
// it lives: it registers on the control when made and unregisters when it
// goes, so that an element or a service cannot forget either half.
class MethodListener {
public:
    // Starts answering one call. A handler that waits must do its waiting in
    // a coroutine of its owner (or one taking what it needs by value), never
    // in a capturing coroutine lambda: the handler itself may go, with its
    // owner, while the call waits.
    using Handler = std::function<QCoro::Task<Value>(Value args)>;
    using Methods = std::map<std::string, Handler, std::less<>>;

    struct Options {
        // A name without a handler fails with this text followed by the name;
        // without it, such a call is ignored and answers nil.
        std::optional<std::string> unknown = std::nullopt;
        // When set, each call is logged as "<logAs>.<name>(<args>)".
        std::string logAs = {};
    };

    MethodListener(ControlPtr control, Methods methods, Options options);
    MethodListener(ControlPtr control, Methods methods);
    ~MethodListener();
    MethodListener(const MethodListener&) = delete;
    MethodListener& operator=(const MethodListener&) = delete;

    // A handler that answers at once: answer(args) gives the result, or
    // nothing (nil).
    template <typename F>
    static Handler now(F answer) {
        return [answer = std::move(answer)](Value args) -> QCoro::Task<Value> {
            if constexpr (std::is_void_v<std::invoke_result_t<F&, const Value&>>) {
                answer(args);
                return answered(Value());
            } else {
                return answered(answer(args));
            }
        };
    }

private:
    static QCoro::Task<Value> answered(Value result);
    QCoro::Task<Value> dispatch(std::string name, Value args);

    ControlPtr control_;
    Methods methods_;
    Options options_;
    Control::ListenerId id_ = 0;
};

// A call's argument of that name; nil when the call has none.
const Value& argument(const Value& args, std::string_view name);

}  // namespace zuna
