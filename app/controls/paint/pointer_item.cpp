/*
 * Turns left-button presses and hover into tap, double-tap, long-press, cancel and hover
 * callbacks, and mirrors them to an optional feedback object. A release or a lost grab both end
 * the press through endPress, which tells the feedback and stops the long-press timer.
 */
#include "pointer_item.h"

#include <QCursor>
#include <QMouseEvent>

namespace zuna {
namespace {
constexpr int kLongPressMs = 500;
constexpr int kDoubleTapMs = 300;
}

PointerItem::PointerItem(QQuickItem* parent) : QQuickItem(parent) {
    longPressTimer_.setSingleShot(true);
    longPressTimer_.setInterval(kLongPressMs);
    connect(&longPressTimer_, &QTimer::timeout, this, [this] {
        // The timer can fire just after the press ended, so it rechecks; once it fires,
        // longPressed_ keeps the release from counting as a tap.
        if (!pressed_ || !handlers_.longPress) return;
        longPressed_ = true;
        handlers_.longPress();
    });
}

void PointerItem::setHandlers(Handlers handlers) {
    handlers_ = std::move(handlers);
    accept();
}

void PointerItem::setFeedback(PointerFeedback* feedback) {
    // A feedback replaced mid-press is told the press ended, so its pressed ink does not stay on.
    if (feedback_ && feedback_ != feedback && pressed_) feedback_->released();
    feedback_ = feedback;
    accept();
}

void PointerItem::accept() {
    const bool buttons = handlers_.tap || handlers_.tapDown || handlers_.longPress || handlers_.doubleTap ||
                         handlers_.tapCancel;
    // Buttons are taken when any press callback is set, double tap and tap cancel included; with
    // none, presses pass to items below.
    setAcceptedMouseButtons(buttons ? Qt::LeftButton : Qt::NoButton);
    setAcceptHoverEvents(bool(handlers_.hover) || feedback_);
}

void PointerItem::setClickCursor(bool on) {
    if (on) setCursor(Qt::PointingHandCursor);
    else unsetCursor();
}

void PointerItem::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    longPressed_ = false;
    if (feedback_) feedback_->pressed(event->scenePosition());
    if (handlers_.tapDown) handlers_.tapDown(event->position(), event->globalPosition());
    if (handlers_.longPress) longPressTimer_.start();
    event->accept();
}

void PointerItem::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
    endPress();
    // A release outside the item, or after a long press, is no tap.
    if (wasPressed && !longPressed_) {
        if (!contains(event->position())) {
            if (handlers_.tapCancel) handlers_.tapCancel();
        } else if (handlers_.doubleTap && lastTap_.isValid() && lastTap_.elapsed() < kDoubleTapMs) {
            lastTap_.invalidate();
            handlers_.doubleTap();
        } else {
            lastTap_.start();
            if (handlers_.tap) handlers_.tap();
        }
    }
    event->accept();
}

void PointerItem::mouseUngrabEvent() {
    // If an ungrab follows a normal release, pressed_ is already false, so no cancel is reported.
    const bool cancelled = pressed_ && !longPressed_;
    endPress();
    if (cancelled && handlers_.tapCancel) handlers_.tapCancel();
}

void PointerItem::endPress() {
    if (pressed_ && feedback_) feedback_->released();
    pressed_ = false;
    longPressTimer_.stop();
}

void PointerItem::hoverEnterEvent(QHoverEvent*) {
    if (feedback_) feedback_->hovered(true);
    if (handlers_.hover) handlers_.hover(true);
}

void PointerItem::hoverLeaveEvent(QHoverEvent*) {
    if (feedback_) feedback_->hovered(false);
    if (handlers_.hover) handlers_.hover(false);
}

}  // namespace zuna
