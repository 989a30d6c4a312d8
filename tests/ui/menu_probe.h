#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <vector>

namespace zuna::test {

// The open menu's surface: a menu covers the window over the page; null when none is open.
inline QQuickItem* openMenu(QQuickWindow& window) {
    for (QQuickItem* child : window.contentItem()->childItems())
        if (child->z() >= 1e8 && child->isVisible() && !child->childItems().isEmpty())
            return child->childItems().front();
    return nullptr;
}

// Every open menu's surface, the first opened (the outermost of a cascade) first.
inline std::vector<QQuickItem*> openMenus(QQuickWindow& window) {
    std::vector<QQuickItem*> menus;
    for (QQuickItem* child : window.contentItem()->childItems())
        if (child->z() >= 1e8 && child->isVisible() && !child->childItems().isEmpty())
            menus.push_back(child->childItems().front());
    return menus;
}

inline QRectF sceneRect(QQuickItem* item) {
    return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
}

// Where the open menu lies in the window; empty when none is open.
inline QRectF openMenuRect(QQuickWindow& window) {
    QQuickItem* m = openMenu(window);
    return m ? m->mapRectToScene(QRectF(0, 0, m->width(), m->height())) : QRectF();
}

}  // namespace zuna::test
