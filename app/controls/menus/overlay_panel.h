#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QQuickItem;
class QQuickWindow;

namespace zuna {

class EventWatch;
class OverlayBarrier;
class OverlaySurface;

// A panel over a window's page, beside the item it belongs to: a menu, a
// search view. The owner puts its items on surface() and places it. The
// panel either takes the keyboard focus (and is modal: a press outside
// closes it and goes no further; the focus returns where it was when it
// closes) or leaves the focus where it is, lets presses through and closes
// on a press outside itself and its anchor. A window that changes size
// closes it.
class OverlayPanel final : public QObject {
public:
    OverlayPanel();
    ~OverlayPanel() override;

    // False when the anchor is in no window or the panel is open already.
    bool open(QQuickItem* anchor, bool takeFocus);
    void close();
    bool isOpen() const;
    bool takesFocus() const { return takesFocus_; }
    QQuickItem* anchor() const { return anchor_; }

    // Where the owner's items go; there from the start, shown while open.
    QQuickItem* surface() const;
    // The window's page area that the panel may cover.
    QQuickItem* area() const;

    // Keys while the panel has the focus: true when used.
    std::function<bool(QKeyEvent* key)> onKey;
    // The wheel over the panel, in logical pixels (positive: down).
    std::function<void(double by)> onWheel;
    // A press outside (which closes the panel, after this is called).
    std::function<void()> onPressOutside;
    std::function<void()> onClosed;

private:
    std::unique_ptr<OverlayBarrier> barrier_;
    OverlaySurface* surface_ = nullptr;
    QPointer<QQuickItem> anchor_;
    QPointer<QQuickItem> focusBefore_;
    bool takesFocus_ = false;
    bool closing_ = false;
    std::vector<QMetaObject::Connection> windowWatch_;
    std::unique_ptr<EventWatch> pressWatch_;
};

}  // namespace zuna
