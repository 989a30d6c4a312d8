#pragma once

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTimer>
#include <functional>

namespace zuna {

// A visual response to the pointer (ink), told what a pointer item sees.
// Points are in scene coordinates.
class PointerFeedback {
public:
    virtual ~PointerFeedback() = default;
    virtual void pressed(QPointF scenePos) = 0;
    // The press is over: a tap, a release elsewhere or a lost grab.
    virtual void released() = 0;
    virtual void hovered(bool inside) = 0;
};

// An item that reports taps, presses, long presses and hover to callbacks.
// It takes pointer input only while a callback is set, so that input passes
// through to what lies below otherwise.
class PointerItem : public QQuickItem {
    Q_OBJECT
public:
    explicit PointerItem(QQuickItem* parent = nullptr);

    struct Handlers {
        std::function<void()> tap;
        std::function<void(QPointF local, QPointF global)> tapDown;
        std::function<void()> longPress;
        std::function<void(bool inside)> hover;
        // A second tap soon after the first: this instead of a second tap.
        std::function<void()> doubleTap;
        // A press that ended without a tap (released outside, or taken away).
        std::function<void()> tapCancel;
    };
    void setHandlers(Handlers handlers);
    void setClickCursor(bool on);
    // Not owned; null for none. Presses reach it only while a tap, tap-down
    // or long-press callback is set; hover reaches it always.
    void setFeedback(PointerFeedback* feedback);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    void accept();
    void endPress();

    Handlers handlers_;
    PointerFeedback* feedback_ = nullptr;
    QTimer longPressTimer_;
    bool pressed_ = false;
    bool longPressed_ = false;
    QElapsedTimer lastTap_;  // for telling a double tap
};

}  // namespace zuna
