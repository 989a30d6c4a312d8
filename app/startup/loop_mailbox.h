#pragma once

#include <QMetaObject>
#include <QObject>
#include <functional>
#include <memory>
#include <mutex>

namespace zuna {

// Lets other threads run code on the loop of the thread that made the
// mailbox, for as long as it lives; what arrives after it is gone is dropped.
class LoopMailbox {
public:
    LoopMailbox() : shared_(std::make_shared<Shared>()) { shared_->context = &context_; }
    ~LoopMailbox() {
        std::lock_guard lock(shared_->mutex);
        shared_->context = nullptr;
    }
    LoopMailbox(const LoopMailbox&) = delete;
    LoopMailbox& operator=(const LoopMailbox&) = delete;

    // A callable for any thread that queues `action` to the loop.
    std::function<void(std::function<void()>)> poster() const {
        return [shared = shared_](std::function<void()> action) {
            // Posting under the mutex keeps the context alive meanwhile.
            std::lock_guard lock(shared->mutex);
            if (shared->context) {
                QMetaObject::invokeMethod(shared->context, std::move(action), Qt::QueuedConnection);
            }
        };
    }

private:
    struct Shared {
        std::mutex mutex;
        QObject* context = nullptr;
    };
    std::shared_ptr<Shared> shared_;
    QObject context_;
};

}  // namespace zuna
