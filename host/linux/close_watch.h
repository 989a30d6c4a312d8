#pragma once

#include <QEvent>
#include <QObject>
#include <QWindow>
#include <functional>

namespace kovira {

// Calls back, after the event, when the user closes the window (Qt Quick's
// own closing signal carries a private type).
class CloseWatch final : public QObject {
public:
    CloseWatch(QWindow& window, std::function<void()> onClose) : QObject(&window), onClose_(std::move(onClose)) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) QMetaObject::invokeMethod(this, onClose_, Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> onClose_;
};

}  // namespace kovira
