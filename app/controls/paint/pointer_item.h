#pragma once

#include <QElapsedTimer>
#include <QQuickItem>
#include <QTimer>
#include <functional>

namespace zuna {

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
    };
    void setHandlers(Handlers handlers);
    void setClickCursor(bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;

private:
    Handlers handlers_;
    QTimer longPressTimer_;
    bool pressed_ = false;
    bool longPressed_ = false;
};

}  // namespace zuna
