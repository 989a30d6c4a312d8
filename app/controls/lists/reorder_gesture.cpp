/*
 * Decides from a window's mouse and key events when a list item drag begins, moves and ends, and
 * calls the hooks for each step. A left press records a pending item. A press on a handle is
 * consumed and starts dragging once the pointer moves half the platform's drag distance. A press
 * on an item starts the long-press timer and starts dragging when it fires, unless the pointer
 * wanders first. While dragging, moves and the left release are consumed; Escape cancels, and
 * focus loss or hiding cancel as well. The filter's true result marks the event as the list's.
 */
#include "reorder_gesture.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>

#include "utils/event_watch.h"

namespace zuna {
namespace {
constexpr int kLongPressMs = 500;
}  // namespace

ReorderGesture::ReorderGesture(Hooks hooks)
    : hooks_(std::move(hooks)), watch_(std::make_unique<EventWatch>([this](QObject*, QEvent* e) { return filter(e); })) {
    longPress_.setSingleShot(true);
    longPress_.setInterval(kLongPressMs);
    QObject::connect(&longPress_, &QTimer::timeout, [this] {
        // Nothing happens if the press was released, wandered off, or was on a handle, since
        // handle presses start on movement instead.
        if (!pending_ || pending_->viaHandle) return;
        // The item under the pointer had the press: it lets go without a click.
        if (window_) {
            if (QQuickItem* grabber = window_->mouseGrabberItem()) grabber->ungrabMouse();
        }
        begin(pending_->scene);
    });
}

ReorderGesture::~ReorderGesture() {
    if (window_) window_->removeEventFilter(watch_.get());
}

void ReorderGesture::watch(QQuickWindow* window) {
    // Re-watching the same window is a no-op, so calling this on every layout installs the filter
    // once.
    if (window == window_) return;
    if (window_) window_->removeEventFilter(watch_.get());
    window_ = window;
    if (window_) window_->installEventFilter(watch_.get());
}

void ReorderGesture::begin(QPointF scene) {
    // The index is read before pending_ is cleared; with nothing pending it is −1 and no drag
    // starts.
    const int index = pending_ ? pending_->index : -1;
    pending_.reset();
    longPress_.stop();
    if (index < 0) return;
    dragging_ = true;
    hooks_.start(index, scene);
}

void ReorderGesture::finish(bool dropped) {
    dragging_ = false;
    hooks_.end(dropped);
}

bool ReorderGesture::filter(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Any press during a drag is swallowed, so items under it do not react.
        if (dragging_) return true;
        if (mouse->button() != Qt::LeftButton) return false;
        const QPointF scene = mouse->scenePosition();
        if (const int handle = hooks_.handleAt(scene); handle >= 0) {
            // A handle press is consumed at once and does not use the long-press timer.
            pending_ = Pending{handle, scene, true};
            return true;
        }
        if (const int item = hooks_.itemAt(scene); item >= 0) {
            pending_ = Pending{item, scene, false};
            longPress_.start();
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF scene = mouse->scenePosition();
        if (dragging_) {
            hooks_.move(scene);
            return true;
        }
        if (!pending_) return false;
        // Distance is measured in Manhattan length (|dx| + |dy|) from the press.
        const double moved = (scene - pending_->scene).manhattanLength();
        if (pending_->viaHandle) {
            // Handles need only half the drag distance: with a distance of 10, a handle drag
            // starts after moving 5.
            if (moved >= QGuiApplication::styleHints()->startDragDistance() / 2.0) {
                // The press point is copied because begin clears pending_.
                const QPointF from = pending_->scene;
                begin(from);
                // A move to the current point follows at once, so the item does not lag behind the
                // pointer.
                hooks_.move(scene);
            }
            return true;
        }
        // A held press that wanders is a scroll or a drag of the item's own.
        if (moved > QGuiApplication::styleHints()->startDragDistance()) {
            pending_.reset();
            longPress_.stop();
        }
        return false;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Other buttons' releases are consumed only while dragging.
        if (mouse->button() != Qt::LeftButton) return dragging_;
        longPress_.stop();
        // A handle press was consumed, so its release is too; an item press that never dragged
        // releases through to the item as usual.
        const bool ownPress = pending_ && pending_->viaHandle;
        pending_.reset();
        if (dragging_) {
            // The drop position is reported before the drag ends.
            hooks_.move(mouse->scenePosition());
            finish(true);
            return true;
        }
        return ownPress;
    }
    case QEvent::KeyPress:
        if (dragging_ && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            finish(false);
            return true;
        }
        return false;
    case QEvent::FocusOut:
    case QEvent::Hide:
        // The drag is cancelled but the event still passes on.
        if (dragging_) finish(false);
        return false;
    default:
        return false;
    }
}

}  // namespace zuna
