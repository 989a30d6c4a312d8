/*
 * Lets a subtree and whatever lies beneath it in the window both receive the same mouse press. On
 * press, two targets are found by a hit test that walks items topmost first: one inside the
 * subtree, and one in the window with the subtree and this item left out. Each gets its own copy
 * of the press. The targets that accept it are kept in guarded pointers, and the moves, double
 * clicks and release that follow go to them. They are cleared on release or when the grab is lost.
 */
#include "pass_through_item.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QQuickWindow>
#include <algorithm>

namespace zuna {
namespace {

// The topmost item of the tree under the scene point that takes the button,
// leaving out the excluded subtree and this pass-through item itself.
QQuickItem* itemAt(QQuickItem* item, QPointF scenePos, Qt::MouseButton button,
                   const QQuickItem* excluded, const QQuickItem* self) {
    // Returning at the excluded item skips its whole subtree, and skipping self keeps the overlay
    // from finding itself.
    if (item == excluded || item == self || !item->isVisible() || !item->isEnabled())
        return nullptr;
    const QPointF local = item->mapFromScene(scenePos);
    // A clipping item that misses the point hides all its children; without clipping, children
    // outside the parent's bounds can still be hit.
    if (item->clip() && !item->contains(local)) return nullptr;
    QList<QQuickItem*> children = item->childItems();
    // Later siblings and higher z paint on top, so they are asked first.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    // Deepest topmost match wins; the item itself is tried only after none of its children took
    // the point.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (QQuickItem* found = itemAt(*it, scenePos, button, excluded, self)) return found;
    }
    if ((item->acceptedMouseButtons() & button) && item->contains(local)) return item;
    return nullptr;
}

}  // namespace

PassThroughItem::PassThroughItem(QQuickItem* subtree, QQuickItem* parent)
    : QQuickItem(parent), subtree_(subtree) {
    setAcceptedMouseButtons(Qt::AllButtons);
}

bool PassThroughItem::deliver(QQuickItem* target, QMouseEvent* event) {
    // The copy carries the target's local position, since a press forwarded from another item
    // would otherwise hold that item's coordinates.
    QMouseEvent copy(event->type(), target->mapFromScene(event->scenePosition()),
                     event->scenePosition(), event->globalPosition(), event->button(),
                     event->buttons(), event->modifiers(), event->pointingDevice());
    // Starting unaccepted means the result shows whether this target took the event, not what the
    // original held.
    copy.setAccepted(false);
    QCoreApplication::sendEvent(target, &copy);
    return copy.isAccepted();
}

void PassThroughItem::mousePressEvent(QMouseEvent* event) {
    const QPointF at = event->scenePosition();
    // The subtree's target is found with no exclusion; the window search skips the subtree, so the
    // same item is never picked twice.
    inside_ = itemAt(subtree_, at, event->button(), nullptr, this);
    below_ =
        window() ? itemAt(window()->contentItem(), at, event->button(), subtree_, this) : nullptr;
    // A target that turns the press down gets none of the moves or the release.
    if (inside_ && !deliver(inside_, event)) inside_ = nullptr;
    if (below_ && !deliver(below_, event)) below_ = nullptr;
    // Taking the press keeps the moves and the release coming here.
    event->setAccepted(inside_ || below_);
}

void PassThroughItem::forward(QMouseEvent* event) {
    if (inside_) deliver(inside_, event);
    if (below_) deliver(below_, event);
    // Always accepted here, so the event stops at this item even when no target is left.
    event->accept();
}

void PassThroughItem::mouseMoveEvent(QMouseEvent* event) {
    forward(event);
}

void PassThroughItem::mouseReleaseEvent(QMouseEvent* event) {
    forward(event);
    // Clearing after the release ends the gesture; the next press picks fresh targets.
    inside_ = nullptr;
    below_ = nullptr;
}

void PassThroughItem::mouseDoubleClickEvent(QMouseEvent* event) {
    forward(event);
}

// A grab taken away mid-gesture drops both targets, so later events forward nothing.
void PassThroughItem::mouseUngrabEvent() {
    inside_ = nullptr;
    below_ = nullptr;
}

}  // namespace zuna
