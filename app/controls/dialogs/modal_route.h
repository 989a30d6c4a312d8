#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "utils/parsers/color.h"

class QQuickItem;
class QQuickWindow;
class QVariantAnimation;

namespace zuna {

class DecorationItem;
class EventWatch;
class RouteLayer;

// A modal layer over a window's page, for a dialog or a sheet: a barrier
// in its colour over everything below, and a surface over the whole window
// that the owner fills and places its content on. Routes stack: a newer one
// covers the older ones. While a route is on top the keyboard stays in it:
// it takes the focus when it opens, Tab and Shift-Tab go round its own
// focusable items only, and the focus returns where it was when it closes.
// Escape, and a press on the barrier outside the owner's items, ask the
// owner to dismiss it (the barrier only when dismissible). It fades in and,
// when closed, fades out before saying it is closed.
class ModalRoute final : public QObject {
public:
    struct Options {
        Color barrier;
        bool dismissible = true;  // a press on the barrier asks to dismiss
        int fadeOutMs = 75;       // a sheet takes longer: it slides away meanwhile
    };

    ModalRoute();
    ~ModalRoute() override;

    // False when there is no window or the route is shown already.
    bool open(QQuickWindow* window, const Options& options);
    // Starts closing: input stops at once, onClosed comes after the fade.
    void close();
    // Shown, and not closing.
    bool isOpen() const;

    // Where the owner's items go: the window's size, over the barrier.
    QQuickItem* surface() const;
    void setDismissible(bool dismissible) { options_.dismissible = dismissible; }

    // Escape, or a press on the barrier; the owner decides (usually close()).
    std::function<void()> onDismissRequest;
    // The window, and so the surface, changed size.
    std::function<void()> onResized;
    // Closing has begun, whatever closed it: a sheet slides away meanwhile.
    std::function<void()> onClosing;
    // The closing fade has ended; the surface is hidden.
    std::function<void()> onClosed;

private:
    friend class RouteLayer;
    void dismissRequested();
    void barrierPressed();
    void finishClosing();
    void cycleFocus(bool forward);
    void unwatchTab();

    std::unique_ptr<RouteLayer> layer_;
    DecorationItem* barrier_;
    QQuickItem* surface_;
    QVariantAnimation* fade_;
    Options options_;
    QPointer<QQuickItem> focusBefore_;
    std::vector<QMetaObject::Connection> windowWatch_;
    // Tab, before the focused item would send the focus out of the route.
    std::unique_ptr<EventWatch> tabWatch_;
    bool closing_ = false;
};

}  // namespace zuna
