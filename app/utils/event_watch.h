#pragma once

#include <QObject>
#include <functional>

namespace zuna {

// Calls a function for the events of the objects it filters (an
// application-wide filter sees every object's); true eats the event.
class EventWatch final : public QObject {
public:
    using OnEvent = std::function<bool(QObject* watched, QEvent* event)>;
    explicit EventWatch(OnEvent onEvent) : onEvent_(std::move(onEvent)) {}
    bool eventFilter(QObject* watched, QEvent* event) override { return onEvent_(watched, event); }

private:
    OnEvent onEvent_;
};

}  // namespace zuna
