#include "overlay_panel.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "utils/event_watch.h"

namespace zuna {
namespace {
constexpr double kWheelStep = 48;  // one notch scrolls a row
}

// Covers the window under a modal panel: a press on it closes the panel
// and goes no further, as does the wheel.
class OverlayBarrier final : public QQuickItem {
public:
    explicit OverlayBarrier(std::function<void()> pressed) : pressed_(std::move(pressed)) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        e->accept();
        pressed_();
    }
    void touchEvent(QTouchEvent* e) override {
        e->accept();
        if (e->type() == QEvent::TouchBegin) pressed_();
    }
    void wheelEvent(QWheelEvent* e) override { e->setAccepted(acceptedMouseButtons() != Qt::NoButton); }

private:
    std::function<void()> pressed_;
};

// The panel itself: the keys while it has the focus, the wheel, and the
// presses that land between its parts.
class OverlaySurface final : public QQuickItem {
public:
    OverlaySurface(QQuickItem* parent, OverlayPanel& panel) : QQuickItem(parent), panel_(panel) {
        setAcceptedMouseButtons(Qt::AllButtons);
        setFlag(ItemIsFocusScope);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override { e->setAccepted(panel_.onKey && panel_.onKey(e)); }
    void wheelEvent(QWheelEvent* e) override {
        if (panel_.onWheel) panel_.onWheel(-e->angleDelta().y() / 120.0 * kWheelStep);
        e->accept();
    }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }

private:
    OverlayPanel& panel_;
};

OverlayPanel::OverlayPanel()
    : barrier_(std::make_unique<OverlayBarrier>([this] {
          if (onPressOutside) onPressOutside();
          close();
      })),
      surface_(new OverlaySurface(barrier_.get(), *this)) {
    barrier_->setVisible(false);
}

OverlayPanel::~OverlayPanel() {
    // The owner is going: no callbacks into it from the closing.
    onClosed = nullptr;
    onPressOutside = nullptr;
    close();
}

bool OverlayPanel::isOpen() const {
    return barrier_->isVisible() && barrier_->parentItem();
}

QQuickItem* OverlayPanel::surface() const {
    return surface_;
}

QQuickItem* OverlayPanel::area() const {
    return barrier_.get();
}

bool OverlayPanel::open(QQuickItem* anchor, bool takeFocus) {
    QQuickWindow* window = anchor ? anchor->window() : nullptr;
    // Opening an open panel again would take its own focus for the one to return to.
    if (!window || isOpen()) return false;
    anchor_ = anchor;
    takesFocus_ = takeFocus;
    barrier_->setParentItem(window->contentItem());
    barrier_->setZ(1e8);  // over the page, under nothing but tooltips
    barrier_->setSize(window->contentItem()->size());
    barrier_->setVisible(true);
    // A window that changes size leaves the panel nowhere in particular.
    windowWatch_ = {connect(window, &QQuickWindow::widthChanged, this, [this] { close(); }),
                    connect(window, &QQuickWindow::heightChanged, this, [this] { close(); })};
    barrier_->setAcceptedMouseButtons(takeFocus ? Qt::AllButtons : Qt::NoButton);
    barrier_->setAcceptTouchEvents(takeFocus);
    if (takeFocus) {
        focusBefore_ = window->activeFocusItem();
        surface_->forceActiveFocus(Qt::PopupFocusReason);
    } else {
        pressWatch_ = std::make_unique<EventWatch>([this](QObject*, QEvent* event) {
            if (event->type() != QEvent::MouseButtonPress) return false;
            const QPointF at = static_cast<QMouseEvent*>(event)->scenePosition();
            auto inside = [&at](QQuickItem* item) { return item && item->contains(item->mapFromScene(at)); };
            if (!inside(surface_) && !inside(anchor_)) {
                if (onPressOutside) onPressOutside();
                close();
            }
            return false;
        });
        window->installEventFilter(pressWatch_.get());
    }
    return true;
}

void OverlayPanel::close() {
    if (!isOpen() || closing_) return;
    closing_ = true;
    for (const auto& c : windowWatch_) disconnect(c);
    windowWatch_.clear();
    if (pressWatch_) {
        // The filter may be what is closing the panel: it goes once that is over.
        if (QQuickWindow* window = barrier_->window()) window->removeEventFilter(pressWatch_.get());
        pressWatch_.release()->deleteLater();
    }
    const bool hadFocus = surface_->hasActiveFocus();
    // What the owner put on the panel stays (hidden) until it is opened
    // again: the item being tapped may still be handling its release.
    barrier_->setVisible(false);
    if (hadFocus && focusBefore_) focusBefore_->forceActiveFocus(Qt::PopupFocusReason);
    focusBefore_ = nullptr;
    closing_ = false;
    if (onClosed) onClosed();
}

}  // namespace zuna
