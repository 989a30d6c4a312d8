/*
 * Sits over its content and filters the content's mouse events. A real mouse press is offered to
 * onPress as a plain press; if a menu opens, the press is kept from the content. Otherwise the
 * button and position are recorded and a timer starts. A release, an ungrab or a move of more than
 * 8 pixels stops the timer; when it fires, the hold is offered as a long press.
 */
#include "context_menu_area.h"

#include <QMouseEvent>
#include <QQuickWindow>

#include "controls/core/control_host.h"
#include "layout/box_constraints.h"

namespace zuna {
namespace {
constexpr int kLongPressMs = 500;
}  // namespace

Size ContextMenuArea::layoutOver(ControlHost* content, const BoxConstraints& constraints) {
    // With no content, the area takes the smallest size the constraints allow.
    const Size size = content ? content->layout(constraints) : smallest(constraints);
    if (content) content->setOffset(Offset{0, 0});
    setSize(QSizeF(size.width, size.height));
    return size;
}

ContextMenuArea::ContextMenuArea() {
    // Without this, handle would see only presses on the area itself, not on its content.
    setFiltersChildMouseEvents(true);
    longPress_.setSingleShot(true);
    longPress_.setInterval(kLongPressMs);
    QObject::connect(&longPress_, &QTimer::timeout, this, [this] {
        // A hold that opened a menu is no click of the content's: the press
        // is taken from whatever holds it, which sees it cancelled.
        if (!onPress || !onPress(held_, true, heldScene_, heldGlobal_)) return;
        // Ungrabbing makes the item that got the press see it cancelled, so no click follows.
        if (QQuickWindow* w = window())
            if (QQuickItem* grabber = w->mouseGrabberItem()) grabber->ungrabMouse();
    });
}

void ContextMenuArea::mousePressEvent(QMouseEvent* event) {
    // An ignored press goes on to items below.
    if (!handle(event)) event->ignore();
}

bool ContextMenuArea::handle(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Touch and pen presses open nothing.
            if (mouse->source() != Qt::MouseEventNotSynthesized || mouse->pointingDevice()->type() != QInputDevice::DeviceType::Mouse) return false;
            // A press that opened a menu also cancels a long press still timing from an earlier
            // press.
            if (onPress && onPress(mouse->button(), false, mouse->scenePosition(), mouse->globalPosition())) {
                longPress_.stop();
                return true;
            }
            held_ = mouse->button();
            heldScene_ = mouse->scenePosition();
            heldGlobal_ = mouse->globalPosition();
            longPress_.start();
            return false;
        }
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A long press stays put.
            if (longPress_.isActive() && (mouse->scenePosition() - heldScene_).manhattanLength() > 8) longPress_.stop();
            return false;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::UngrabMouse: longPress_.stop(); return false;
        default: return false;
    }
}

}  // namespace zuna
