#pragma once

#include <QObject>
#include <functional>

namespace zuna {

// Calls a function for the events of the object it filters; true eats the event.
class EventWatch final : public QObject {
public:
    explicit EventWatch(std::function<bool(QEvent*)> onEvent) : onEvent_(std::move(onEvent)) {}
    bool eventFilter(QObject*, QEvent* event) override { return onEvent_(event); }

private:
    std::function<bool(QEvent*)> onEvent_;
};

}  // namespace zuna
