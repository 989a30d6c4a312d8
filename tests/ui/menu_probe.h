#pragma once

#include <QQuickItem>
#include <QQuickWindow>

namespace zuna::test {

// The open menu's surface: a menu covers the window over the page; null when none is open.
inline QQuickItem* openMenu(QQuickWindow& window) {
    for (QQuickItem* child : window.contentItem()->childItems())
        if (child->z() >= 1e8 && child->isVisible() && !child->childItems().isEmpty())
            return child->childItems().front();
    return nullptr;
}

// Where the open menu lies in the window; empty when none is open.
inline QRectF openMenuRect(QQuickWindow& window) {
    QQuickItem* m = openMenu(window);
    return m ? m->mapRectToScene(QRectF(0, 0, m->width(), m->height())) : QRectF();
}

}  // namespace zuna::test
