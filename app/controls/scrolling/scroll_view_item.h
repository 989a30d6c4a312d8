#pragma once

#include <QElapsedTimer>
#include <QQuickItem>
#include <functional>
#include <vector>

class QPointerEvent;

namespace zuna {

// What a scrollable does with a finger dragging its content.
struct DragScrolling {
    std::function<void()> begin;
    // The finger moved by delta along the axis; positive shows what lies further on.
    std::function<void(double delta)> update;
    // Released at that velocity (pixels per second, positive further on).
    std::function<void(double velocity)> end;
};

// The viewport of a scrollable: holds the content (and the scrollbar above
// it), turns mouse-wheel steps into scroll deltas along the axis, and lets
// a finger or pen drag the content. A drag starts once the finger has moved
// past the touch slop along the axis; from then on the viewport keeps the
// finger, and the control under it (a button) lets go of its press. A mouse
// drags nothing, as on any desktop. A wheel step the scrollable cannot use
// goes on to whatever lies below, such as an enclosing scrollable.
class ScrollViewItem : public QQuickItem {
    Q_OBJECT
public:
    explicit ScrollViewItem(QQuickItem* parent = nullptr);

    // Answers whether the delta (logical pixels, positive towards the end
    // of the content) moved anything; unset, the item takes no wheel.
    std::function<bool(double delta)> onWheel;
    // Unset: no dragging.
    DragScrolling onDrag;
    void setHorizontal(bool horizontal) { horizontal_ = horizontal; }
    // A wheel picker is dragged by the mouse too, as a desktop user expects.
    void setMouseDrags(bool on) { mouseDrags_ = on; }

protected:
    void wheelEvent(QWheelEvent* event) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchUngrabEvent() override;
    void mouseUngrabEvent() override;

private:
    struct Sample {
        qint64 ms;
        double along;
    };

    // True when the event is the drag's and must go no further.
    bool handlePointer(QPointerEvent* event);
    double along(QPointF scenePosition) const;
    void finish(bool fling);

    bool horizontal_ = false;
    bool mouseDrags_ = false;
    bool tracking_ = false;
    bool dragging_ = false;
    int pointId_ = -1;
    double start_ = 0, last_ = 0;
    QElapsedTimer clock_;
    std::vector<Sample> samples_;  // the last moves, for the release velocity
};

}  // namespace zuna
