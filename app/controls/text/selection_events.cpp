/*
 * Classifies the input that reaches a selectable text item and reports selection changes with
 * their cause. The event filter records the kind of the last press, drag, double click or key
 * press in cause_. The item's selection signals queue a single report, which compares the
 * selection with the last one reported and calls onSelectionChange only if it differs.
 */
#include "selection_events.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QTimer>

namespace zuna {
namespace {
// A press that moves further than this is a drag, not a tap.
constexpr double kTapSlop = 4;
}  // namespace

SelectionEvents::SelectionEvents(QQuickItem* textItem) : QObject(textItem), item_(textItem) {
    textItem->installEventFilter(this);
    // Seeding from the current selection keeps the initial selection from being reported.
    start_ = textItem->property("selectionStart").toInt();
    end_ = textItem->property("selectionEnd").toInt();
    connect(textItem, SIGNAL(selectionStartChanged()), this, SLOT(selectionMoved()));
    connect(textItem, SIGNAL(selectionEndChanged()), this, SLOT(selectionMoved()));
}

bool SelectionEvents::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            pressedAt_ = static_cast<QMouseEvent*>(event)->position();
            dragged_ = false;
            cause_ = "tap";
            break;
        case QEvent::MouseMove: {
            const QPointF moved = static_cast<QMouseEvent*>(event)->position() - pressedAt_;
            // This is the Manhattan length: a move of (3, 2) is 5, past the slop of 4, so it turns
            // the press into a drag.
            if (!dragged_ && moved.manhattanLength() > kTapSlop) {
                dragged_ = true;
                cause_ = "drag";
            }
            break;
        }
        case QEvent::MouseButtonDblClick:
            cause_ = "doubleTap";
            dragged_ = true;  // the second click of a double click is no tap
            break;
        case QEvent::MouseButtonRelease:
            if (!dragged_ && onTap) onTap();
            break;
        case QEvent::KeyPress:
            cause_ = "keyboard";
            break;
        default:
            break;
    }
    // The item still handles every event; the filter only watches.
    return false;
}

// Start and end move together: one report after both.
void SelectionEvents::selectionMoved() {
    if (reportQueued_) return;
    reportQueued_ = true;
    // A zero timeout runs once control returns to the event loop, after both signals have fired.
    QTimer::singleShot(0, this, [this] { report(); });
}

void SelectionEvents::report() {
    reportQueued_ = false;
    const int start = item_->property("selectionStart").toInt();
    const int end = item_->property("selectionEnd").toInt();
    if (start == start_ && end == end_) return;
    start_ = start;
    end_ = end;
    if (onSelectionChange) onSelectionChange(TextSelection{start, end, TextAffinity::Downstream, false}, cause_);
}

}  // namespace zuna
