#pragma once

#include <QObject>
#include <chrono>
#include <qcoro/qcorotask.h>

namespace zuna {

// A one-shot signal that coroutines can wait for: released once, and every
// waiter (earlier or later) proceeds. Keep it alive across a wait by holding
// it in a shared_ptr.
class OneShot : public QObject {
    Q_OBJECT
public:
    bool isReleased() const { return released_; }
    void release();

    // Completes when released.
    QCoro::Task<void> wait();
    // True when released within the timeout, false when the timeout passed first.
    QCoro::Task<bool> wait(std::chrono::milliseconds timeout);

signals:
    void releasedSignal();

private:
    bool released_ = false;
};

}  // namespace zuna
