#include "one_shot.h"

#include <qcoro/qcorosignal.h>

#include <limits>

namespace zuna {

void OneShot::release() {
    if (released_) return;
    released_ = true;
    emit releasedSignal();
}

QCoro::Task<void> OneShot::wait() {
    if (released_) co_return;
    co_await qCoro(this, &OneShot::releasedSignal);
}

QCoro::Task<bool> OneShot::wait(std::chrono::milliseconds timeout) {
    if (released_) co_return true;
    if (timeout.count() <= 0) co_return false;
    // A timer counts milliseconds in an int: a longer wait would overflow into one never ending.
    const std::chrono::milliseconds longest(std::numeric_limits<int>::max());
    const auto result = co_await qCoro(this, &OneShot::releasedSignal, std::min(timeout, longest));
    co_return result.has_value() || released_;
}

}  // namespace zuna
