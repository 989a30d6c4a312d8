#include "scroll_view_item.h"

#include <QWheelEvent>

namespace zuna {
namespace {
// One notch of a wheel (120 eighths of a degree) in logical pixels.
constexpr double kPixelsPerNotch = 50;
}  // namespace

ScrollViewItem::ScrollViewItem(QQuickItem* parent) : QQuickItem(parent) {}

void ScrollViewItem::wheelEvent(QWheelEvent* event) {
    if (!onWheel) {
        event->ignore();
        return;
    }
    const QPoint angle = event->angleDelta();
    const QPoint pixels = event->pixelDelta();
    // Shift turns a vertical wheel sideways.
    const bool sideways = event->modifiers().testFlag(Qt::ShiftModifier) && angle.x() == 0;
    double delta = 0;
    if (!pixels.isNull()) {
        delta = horizontal_ ? (sideways ? pixels.y() : pixels.x()) : pixels.y();
    } else {
        delta = (horizontal_ ? (sideways ? angle.y() : angle.x()) : angle.y()) / 120.0 *
                kPixelsPerNotch;
    }
    // The wheel turned towards the user shows what lies further on.
    if (delta != 0 && onWheel(-delta))
        event->accept();
    else
        event->ignore();
}

}  // namespace zuna
