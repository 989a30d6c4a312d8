#pragma once

#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <optional>
#include <vector>

namespace zuna {

// The item of a selection area: a mouse drag anywhere over its content
// selects the texts it passes, across several texts in reading order; the
// texts are read-only text edits that leave the mouse to the area.
// Ctrl+C copies, Ctrl+A selects all; a right click asks for the menu.
class SelectionAreaItem final : public QQuickItem {
public:
    SelectionAreaItem();

    // The plain selected text, the texts' parts one a line; empty for none.
    QString selectedText() const;
    void selectAll();
    void copy() const;
    void clear();

    // The selection changed: its text, or none when it was cleared.
    std::function<void(const std::optional<QString>& text)> onChange;
    // A right click at a point of the scene.
    std::function<void(QPointF scene)> onMenu;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void keyPressEvent(QKeyEvent* event) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    struct Place {
        int text = 0;
        int position = 0;
        auto operator<=>(const Place&) const = default;
    };
    // The visible texts under the area, in reading order.
    void collectTexts();
    Place placeAt(QPointF scene) const;
    void select(Place from, Place to);
    void report();

    std::vector<QPointer<QQuickItem>> texts_;
    Place anchor_;
    bool pressed_ = false;
    std::optional<QString> reported_;
};

}  // namespace zuna
