#pragma once

#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QEvent;
class QQuickWindow;

namespace zuna {

class EventWatch;

// The pointer side of dragging a list's items, watched on the list's
// window so that it comes before the items' own handling. A press on a
// handle is the list's (the item under it never sees it) and drags once
// the pointer moves; a long press anywhere on an item (when allowed) takes
// the press from the item and drags from where it is held. While dragging
// every move and the release are the list's; Escape cancels.
class ReorderGesture final {
public:
    struct Hooks {
        std::function<int(QPointF scene)> handleAt;  // the item whose handle is there, or -1
        std::function<int(QPointF scene)> itemAt;    // the item a long press there drags, or -1
        std::function<void(int index, QPointF scene)> start;
        std::function<void(QPointF scene)> move;
        std::function<void(bool dropped)> end;  // false: cancelled
    };
    explicit ReorderGesture(Hooks hooks);
    ~ReorderGesture();
    ReorderGesture(const ReorderGesture&) = delete;
    ReorderGesture& operator=(const ReorderGesture&) = delete;

    // Follows the window the list is shown in (null: none).
    void watch(QQuickWindow* window);
    bool dragging() const { return dragging_; }

private:
    bool filter(QEvent* event);
    void begin(QPointF scene);
    void finish(bool dropped);

    struct Pending {
        int index = -1;
        QPointF scene;
        bool viaHandle = false;
    };
    Hooks hooks_;
    QPointer<QQuickWindow> window_;
    std::unique_ptr<EventWatch> watch_;
    QTimer longPress_;
    std::optional<Pending> pending_;
    bool dragging_ = false;
};

}  // namespace zuna
