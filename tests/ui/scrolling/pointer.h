#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QQuickWindow>
#include <QWheelEvent>

// The user's mouse, delivered to a real window as the platform would.
namespace zuna::test {

// Notches towards the user (positive) show what lies further down or on;
// a notch is 120 eighths of a degree.
inline void wheel(QQuickWindow& window, QPointF at, double notches,
                  Qt::Orientation orientation = Qt::Vertical) {
    const int eighths = int(-120 * notches);
    const QPoint angle = orientation == Qt::Vertical ? QPoint(0, eighths) : QPoint(eighths, 0);
    QWheelEvent event(at, window.mapToGlobal(at), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &event);
}

inline void mouse(QQuickWindow& window, QEvent::Type type, QPointF at) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, window.mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

// The pointer moved with no button held, as hovering does.
inline void hover(QQuickWindow& window, QPointF at) {
    QMouseEvent event(QEvent::MouseMove, at, window.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &event);
}

inline void drag(QQuickWindow& window, QPointF from, QPointF to) {
    mouse(window, QEvent::MouseButtonPress, from);
    mouse(window, QEvent::MouseMove, (from + to) / 2);
    mouse(window, QEvent::MouseMove, to);
    mouse(window, QEvent::MouseButtonRelease, to);
}

}  // namespace zuna::test
