/*
 * Accepts left presses so their release returns here; a release still inside calls onTap, and
 * activated hands a link's address to onLink when set.
 */
#include "markdown_surface.h"

#include <QMouseEvent>

namespace zuna {

MarkdownSurface::MarkdownSurface(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
}

void MarkdownSurface::activated(const QString& link) {
    if (onLink) onLink(link);
}

void MarkdownSurface::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void MarkdownSurface::mouseReleaseEvent(QMouseEvent* event) {
    if (contains(event->position()) && onTap) onTap();
}

}  // namespace zuna
