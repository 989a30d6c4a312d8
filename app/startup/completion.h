#pragma once

#include <coroutine>
#include <utility>

namespace zuna {

// Something one coroutine waits for; complete() resumes it at once, on the
// caller's stack. Unlike a queued signal it also works while its owner is
// being destroyed, so no waiting coroutine is left behind.
class Completion {
public:
    bool isCompleted() const { return completed_; }

    void complete() {
        if (completed_) return;
        completed_ = true;
        if (auto waiter = std::exchange(waiter_, {})) waiter.resume();
    }

    auto operator co_await() {
        struct Awaiter {
            Completion& completion;
            bool await_ready() const { return completion.completed_; }
            void await_suspend(std::coroutine_handle<> waiter) { completion.waiter_ = waiter; }
            void await_resume() const {}
        };
        return Awaiter{*this};
    }

private:
    bool completed_ = false;
    std::coroutine_handle<> waiter_;
};

}  // namespace zuna
