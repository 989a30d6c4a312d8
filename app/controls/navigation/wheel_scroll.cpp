/*
 * Turns wheel events over a view into a vertical offset on its content item, clamped to the
 * overflow the owner sets after each layout; reveal brings a span into sight.
 */
#include "wheel_scroll.h"

#include <QQuickItem>
#include <QWheelEvent>
#include <algorithm>

namespace zuna {
namespace {
// Logical pixels per notch of the wheel (one notch is 120 units of angle).
constexpr double kNotch = 48;
}  // namespace

WheelScroll::WheelScroll(QQuickItem* view, QQuickItem* content) : view_(view), content_(content) {
    view_->installEventFilter(this);
}

WheelScroll::~WheelScroll() {
    view_->removeEventFilter(this);
}

void WheelScroll::setExtent(double content, double view, bool on) {
    // Off, or content no taller than the view, leaves no overflow, so apply pulls the offset to 0
    // and the filter lets the wheel pass.
    overflow_ = on ? std::max(0.0, content - view) : 0;
    apply();
}

void WheelScroll::reveal(double top, double bottom) {
    const double view = view_->height();
    // With a view of 100 and offset 0, a span from 150 to 180 sets the offset to 80.
    if (top < offset_)
        offset_ = top;
    else if (bottom > offset_ + view)
        offset_ = bottom - view;
    apply();
}

void WheelScroll::apply() {
    offset_ = std::clamp(offset_, 0.0, overflow_);
    content_->setY(-offset_);
}

bool WheelScroll::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_ || event->type() != QEvent::Wheel || overflow_ <= 0) return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint pixels = wheel->pixelDelta();
    // Touchpads give pixels; otherwise a 120-unit notch moves 48, and wheel up lowers the offset.
    const double delta = !pixels.isNull() ? pixels.y() : wheel->angleDelta().y() / 120.0 * kNotch;
    offset_ -= delta;
    apply();
    wheel->accept();
    return true;
}

}  // namespace zuna
