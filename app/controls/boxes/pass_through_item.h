#pragma once

#include <QPointer>
#include <QQuickItem>

namespace zuna {

// Lies over a subtree and hands each press, move and release both to what
// the subtree has under the pointer and to what lies below the subtree in
// the window, so that both react. Qt Quick would otherwise give a press to
// the topmost item that takes it only.
class PassThroughItem : public QQuickItem {
    Q_OBJECT
public:
    // subtree: the items to share the pointer with what lies below them.
    PassThroughItem(QQuickItem* subtree, QQuickItem* parent);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    // Sends a copy of the event to the target in its own coordinates; true
    // when the target took it.
    static bool deliver(QQuickItem* target, QMouseEvent* event);
    void forward(QMouseEvent* event);

    QQuickItem* subtree_;
    QPointer<QQuickItem> inside_;  // the subtree's item that took the press
    QPointer<QQuickItem> below_;   // the item below that took the press
};

}  // namespace zuna
