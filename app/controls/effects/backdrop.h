#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QRectF>
#include <vector>

class QQuickItem;

namespace zuna {

class ItemFactory;

// What is drawn under an item before it, as one layer: the items painted
// earlier than it and each of its ancestors within their parents (earlier
// siblings, such as a Stack's lower children or a Container's decoration),
// outermost first, over an area around the item. Only the items whose box
// or children's boxes reach the area are captured.
//
// Limits: an ancestor's own drawing (not its children's) is not seen, a
// sibling is captured without its own transform, and a sibling that reaches
// the area only through a grandchild drawn outside its children (a shadow
// of a nested box) is left out. The common case — an image under a blurred box
// in a Stack, or a decorated ancestor — is exact.
class Backdrop {
public:
    Backdrop(ItemFactory& items, QQuickItem* target);
    ~Backdrop();
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;

    // The texture provider to draw from.
    QQuickItem* layer() const { return layer_; }
    // The area captured, in the target's coordinates.
    void setArea(const QRectF& area);
    QRectF area() const { return area_; }

private:
    void watchWindow();
    // Follows the items below as they come, go and move: before every frame.
    void refresh();

    ItemFactory& items_;
    QQuickItem* target_;
    QRectF area_;
    QPointer<QQuickItem> canvas_;       // the captured items' layers, in paint order
    QQuickItem* clearColor_ = nullptr;  // the window's colour, first in the canvas
    QPointer<QQuickItem> layer_;
    std::vector<QPointer<QQuickItem>> captures_;
    QMetaObject::Connection frame_;
    QMetaObject::Connection windowChange_;
};

}  // namespace zuna
