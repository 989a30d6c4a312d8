/*
 * Finds or makes each window's single snack bar slot and swaps the bar it shows, telling the one
 * it replaces to go.
 */
#include "snack_bar_slot.h"

#include <QQuickWindow>

namespace zuna {

SnackBarSlot::SnackBarSlot(QQuickWindow& window) : QObject(&window) {
    setObjectName(QStringLiteral("zunaSnackBarSlot"));
}

SnackBarSlot& SnackBarSlot::of(QQuickWindow& window) {
    auto* slot = window.findChild<SnackBarSlot*>(QStringLiteral("zunaSnackBarSlot"), Qt::FindDirectChildrenOnly);
    return slot ? *slot : *new SnackBarSlot(window);
}

void SnackBarSlot::take(ShownSnackBar* bar) {
    // current_ changes before removeNow, so if the old bar calls release from removeNow, the new
    // bar stays in the slot.
    if (current_ == bar) return;
    ShownSnackBar* before = current_;
    current_ = bar;
    if (before) before->removeNow("remove");
}

void SnackBarSlot::release(ShownSnackBar* bar) {
    if (current_ == bar) current_ = nullptr;
}

}  // namespace zuna
