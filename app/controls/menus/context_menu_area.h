#pragma once

#include <QPointF>
#include <QQuickItem>
#include <QTimer>
#include <functional>

#include "layout/layout_box.h"

namespace zuna {

class ControlHost;

// A context menu's area over its content: sees every mouse press on the
// content before the content does, opening a menu for a button set to open
// on a press (and keeping that press from the content) or timing a long
// press for a button set to open on one (leaving the press to the content).
// Touch and pen presses open nothing.
class ContextMenuArea final : public QQuickItem {
public:
    ContextMenuArea();
    // Answers whether the press of that button (a long one, or not) opened a menu.
    std::function<bool(Qt::MouseButton button, bool longPress, QPointF scene, QPointF global)> onPress;
    // The buttons the area takes itself, where the content takes none.
    void setButtons(Qt::MouseButtons buttons) { setAcceptedMouseButtons(buttons); }
    // Lays the content out at the origin and covers it; the menu control's size.
    Size layoutOver(ControlHost* content, const BoxConstraints& constraints);

protected:
    bool childMouseEventFilter(QQuickItem*, QEvent* event) override { return handle(event); }
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent*) override { longPress_.stop(); }
    void mouseUngrabEvent() override { longPress_.stop(); }

private:
    bool handle(QEvent* event);

    QTimer longPress_;
    Qt::MouseButton held_ = Qt::NoButton;
    QPointF heldScene_, heldGlobal_;
};

}  // namespace zuna
