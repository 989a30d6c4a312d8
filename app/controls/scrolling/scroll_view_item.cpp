#include "scroll_view_item.h"

#include <QPointerEvent>

namespace zuna {
namespace {
// One notch of a wheel (120 eighths of a degree) in logical pixels.
constexpr double kPixelsPerNotch = 50;
// How far a finger moves before its press becomes a drag.
constexpr double kTouchSlop = 18;
// The release velocity is measured over this much of the end of the drag.
constexpr qint64 kVelocityWindowMs = 100;

bool dragsContent(const QPointerEvent& event, bool mouseDrags) {
    const QInputDevice::DeviceType type = event.pointingDevice()->type();
    return type == QInputDevice::DeviceType::TouchScreen || type == QInputDevice::DeviceType::Stylus ||
           type == QInputDevice::DeviceType::Airbrush || (mouseDrags && type == QInputDevice::DeviceType::Mouse);
}

}  // namespace

ScrollViewItem::ScrollViewItem(QQuickItem* parent) : QQuickItem(parent) {
    setFiltersChildMouseEvents(true);
    setAcceptTouchEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton);
}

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
    if (!horizontal_ && sideways) {
        // Meant for a sideways scrollable around this one.
    } else if (!pixels.isNull()) {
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

double ScrollViewItem::along(QPointF scenePosition) const {
    return horizontal_ ? scenePosition.x() : scenePosition.y();
}

bool ScrollViewItem::handlePointer(QPointerEvent* event) {
    if (event->type() == QEvent::TouchCancel) {
        finish(false);
        return false;
    }
    if (!onDrag.update || !dragsContent(*event, mouseDrags_) || event->pointCount() == 0) return false;
    const QEventPoint& point = event->point(0);
    const double here = along(point.scenePosition());
    switch (point.state()) {
        case QEventPoint::Pressed:
            if (tracking_) return false;  // a second finger
            tracking_ = true;
            dragging_ = false;
            pointId_ = point.id();
            start_ = last_ = here;
            clock_.start();
            samples_ = {{0, here}};
            return false;  // the control under the finger still gets its press
        case QEventPoint::Updated: {
            if (!tracking_ || point.id() != pointId_) return false;
            if (!dragging_) {
                if (std::abs(here - start_) < kTouchSlop) return false;
                dragging_ = true;
                if (onDrag.begin) onDrag.begin();
                // From here on the finger is ours, not the pressed control's.
                event->setExclusiveGrabber(point, this);
            }
            // The content follows the finger: moving up shows what lies below.
            onDrag.update(last_ - here);
            last_ = here;
            samples_.push_back({clock_.elapsed(), here});
            while (samples_.back().ms - samples_.front().ms > kVelocityWindowMs) samples_.erase(samples_.begin());
            return true;
        }
        case QEventPoint::Released: {
            if (!tracking_ || point.id() != pointId_) return false;
            samples_.push_back({clock_.elapsed(), here});
            const bool dragged = dragging_;
            finish(true);
            return dragged;
        }
        default:
            return false;
    }
}

void ScrollViewItem::finish(bool fling) {
    if (dragging_ && onDrag.end) {
        double velocity = 0;
        if (fling && !samples_.empty()) {
            // Only the moves just before the release count: a finger that rested lets go at rest.
            const Sample& last = samples_.back();
            auto first = samples_.begin();
            while (last.ms - first->ms > kVelocityWindowMs) ++first;
            if (last.ms > first->ms) velocity = (first->along - last.along) * 1000.0 / double(last.ms - first->ms);
        }
        onDrag.end(velocity);
    }
    tracking_ = dragging_ = false;
    pointId_ = -1;
    samples_.clear();
}

bool ScrollViewItem::childMouseEventFilter(QQuickItem*, QEvent* event) {
    switch (event->type()) {
        // Not the ungrab notices, which carry the point of the event that caused them.
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
            return handlePointer(static_cast<QPointerEvent*>(event));
        default:
            return false;
    }
}

void ScrollViewItem::touchEvent(QTouchEvent* event) {
    // A finger on the viewport itself, between the children.
    handlePointer(event);
    event->setAccepted(onDrag.update != nullptr);
}

void ScrollViewItem::mousePressEvent(QMouseEvent* event) {
    event->setAccepted(handlePointer(event) || (onDrag.update && dragsContent(*event, mouseDrags_)));
}

void ScrollViewItem::mouseMoveEvent(QMouseEvent* event) {
    handlePointer(event);
}

void ScrollViewItem::mouseReleaseEvent(QMouseEvent* event) {
    handlePointer(event);
}

void ScrollViewItem::touchUngrabEvent() {
    finish(false);
}

void ScrollViewItem::mouseUngrabEvent() {
    finish(false);
}

}  // namespace zuna
