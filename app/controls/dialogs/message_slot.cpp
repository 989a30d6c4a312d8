/*
 * Keeps at most one message per window and kind. The slot is found by its object name among the
 * window's direct children and is made as a child of the window on first use. take replaces the
 * shown message and release frees it.
 */
#include "message_slot.h"

#include <QQuickWindow>

namespace zuna {

MessageSlot::MessageSlot(QQuickWindow& window, const QString& name) : QObject(&window) {
    setObjectName(name);
}

MessageSlot& MessageSlot::of(QQuickWindow& window, Kind kind) {
    const QString name = kind == Kind::SnackBar ? QStringLiteral("zunaSnackBarSlot") : QStringLiteral("zunaBannerSlot");
    auto* slot = window.findChild<MessageSlot*>(name, Qt::FindDirectChildrenOnly);
    return slot ? *slot : *new MessageSlot(window, name);
}

void MessageSlot::take(ShownMessage* message) {
    if (current_ == message) return;
    ShownMessage* before = current_;
    // current_ already points to the new message when the old one is removed, so the old one's
    // release call leaves the new one in place.
    current_ = message;
    if (before) before->removeNow("remove");
}

void MessageSlot::release(ShownMessage* message) {
    if (current_ == message) current_ = nullptr;
}

}  // namespace zuna
