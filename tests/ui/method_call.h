#pragma once

#include <QCoroTask>
#include <optional>
#include <string>

#include "models/control.h"
#include "support/run_loop.h"

namespace zuna::test {

// A method call as the session makes it: the result, or "error: " + the
// failure's text; waits for the answer on the event loop.
inline Value call(const ControlPtr& control, std::string name, Value args = Value(),
                  int64_t timeoutMicroseconds = 5'000'000) {
    std::optional<Value> result;
    std::string error;
    auto run = [&]() -> QCoro::Task<void> {
        try {
            result = co_await control->invokeMethod(std::move(name), std::move(args),
                                                    Duration{timeoutMicroseconds});
        } catch (const std::exception& e) {
            error = e.what();
            result = Value();
        }
    };
    run();
    runUntil([&] { return result.has_value(); }, std::chrono::seconds(10));
    if (!error.empty()) return Value("error: " + error);
    return result.value_or(Value("no answer"));
}

}  // namespace zuna::test
