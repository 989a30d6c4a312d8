#include "modal_route.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantAnimation>
#include <functional>

#include "controls/paint/decoration_item.h"
#include "controls/paint/material_surface.h"
#include "utils/event_watch.h"

namespace zuna {
namespace {

constexpr int kFadeInMs = 150;
// Above the page and its overlay, under the menus a dialog may open.
constexpr double kRouteZ = 1e7;

// Every item under root that Tab may stop at, in the order Tab visits them.
void focusable(QQuickItem* item, std::vector<QQuickItem*>& out) {
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || !child->isEnabled()) continue;
        if (child->activeFocusOnTab()) out.push_back(child);
        focusable(child, out);
    }
}

}  // namespace

// The full-window item of a route: the keys that reach it unused and the
// presses that land on its barrier.
class RouteLayer final : public QQuickItem {
public:
    explicit RouteLayer(ModalRoute& route) : route_(route) {
        setAcceptedMouseButtons(Qt::AllButtons);
        setAcceptTouchEvents(true);
        setFlag(ItemIsFocusScope);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() != Qt::Key_Escape) {
            e->ignore();
            return;
        }
        e->accept();
        route_.dismissRequested();
    }
    void mousePressEvent(QMouseEvent* e) override {
        e->accept();
        // Presses on the owner's items (its dialog) that nothing there took stop here.
        if (!route_.surface_->childAt(e->position().x(), e->position().y())) route_.barrierPressed();
    }
    void touchEvent(QTouchEvent* e) override {
        e->accept();
        if (e->type() == QEvent::TouchBegin && !e->points().isEmpty()) {
            const QPointF at = e->points().first().position();
            if (!route_.surface_->childAt(at.x(), at.y())) route_.barrierPressed();
        }
    }
    void wheelEvent(QWheelEvent* e) override { e->accept(); }  // the page below stays put

private:
    ModalRoute& route_;
};

ModalRoute::ModalRoute()
    : layer_(std::make_unique<RouteLayer>(*this)),
      barrier_(new DecorationItem(layer_.get())),
      surface_(new QQuickItem(layer_.get())),
      fade_(new QVariantAnimation(this)) {
    layer_->setVisible(false);
    connect(fade_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { layer_->setOpacity(v.toDouble()); });
    connect(fade_, &QVariantAnimation::finished, this, [this] {
        if (closing_) finishClosing();
    });
}

ModalRoute::~ModalRoute() {
    // The owner is going: no callbacks into it.
    onClosed = nullptr;
    onDismissRequest = nullptr;
    onResized = nullptr;
    onClosing = nullptr;
    fade_->stop();
    if (isOpen() || closing_) finishClosing();
}

bool ModalRoute::isOpen() const {
    return layer_->isVisible() && !closing_;
}

QQuickItem* ModalRoute::surface() const {
    return surface_;
}

bool ModalRoute::open(QQuickWindow* window, const Options& options) {
    if (!window || layer_->isVisible()) return false;
    options_ = options;
    QQuickItem* root = window->contentItem();
    // Each route opened lies over those opened before it.
    double top = kRouteZ;
    for (QQuickItem* sibling : root->childItems()) {
        if (dynamic_cast<RouteLayer*>(sibling) && sibling->isVisible()) top = std::max(top, sibling->z() + 1);
    }
    layer_->setParentItem(root);
    layer_->setZ(top);
    auto resize = [this, root] {
        layer_->setSize(root->size());
        barrier_->setBox(QRectF(QPointF(0, 0), root->size()));
        surface_->setSize(root->size());
        if (onResized) onResized();
    };
    barrier_->setDecoration(flatBox(options.barrier));
    resize();
    windowWatch_ = {connect(root, &QQuickItem::widthChanged, this, resize),
                    connect(root, &QQuickItem::heightChanged, this, resize)};
    layer_->setEnabled(true);
    layer_->setVisible(true);
    // A focused button would hand Tab to the window's whole focus chain: the
    // route takes it first while the focus is inside it.
    tabWatch_ = std::make_unique<EventWatch>([this](QObject*, QEvent* event) {
        if (event->type() != QEvent::KeyPress || !layer_->hasActiveFocus()) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
        cycleFocus(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    });
    window->installEventFilter(tabWatch_.get());
    focusBefore_ = window->activeFocusItem();
    layer_->forceActiveFocus(Qt::PopupFocusReason);
    fade_->stop();
    fade_->setStartValue(0.0);
    fade_->setEndValue(1.0);
    fade_->setDuration(kFadeInMs);
    fade_->setEasingCurve(QEasingCurve::OutCubic);
    layer_->setOpacity(0);
    fade_->start();
    return true;
}

void ModalRoute::close() {
    if (!isOpen()) return;
    closing_ = true;
    // Nothing on a closing route takes input, and the focus goes back at once.
    const bool hadFocus = layer_->hasActiveFocus();
    unwatchTab();
    layer_->setEnabled(false);
    if (hadFocus && focusBefore_) focusBefore_->forceActiveFocus(Qt::PopupFocusReason);
    focusBefore_ = nullptr;
    fade_->stop();
    fade_->setStartValue(layer_->opacity());
    fade_->setEndValue(0.0);
    fade_->setDuration(options_.fadeOutMs);
    fade_->setEasingCurve(QEasingCurve::InCubic);
    // Before the fade starts: a fade of no time ends the route at once.
    if (onClosing) onClosing();
    fade_->start();
}

void ModalRoute::finishClosing() {
    closing_ = false;
    unwatchTab();
    for (const auto& c : windowWatch_) disconnect(c);
    windowWatch_.clear();
    layer_->setVisible(false);
    // What the owner put on the surface stays until it is opened again.
    layer_->setParentItem(nullptr);
    if (onClosed) onClosed();
}

void ModalRoute::unwatchTab() {
    if (!tabWatch_) return;
    if (QQuickWindow* window = layer_->window()) window->removeEventFilter(tabWatch_.get());
    tabWatch_.reset();
}

void ModalRoute::barrierPressed() {
    if (options_.dismissible) dismissRequested();
}

void ModalRoute::dismissRequested() {
    if (!isOpen()) return;
    if (onDismissRequest) onDismissRequest();
}

void ModalRoute::cycleFocus(bool forward) {
    std::vector<QQuickItem*> items;
    focusable(surface_, items);
    if (items.empty()) return;
    QQuickItem* current = layer_->window() ? layer_->window()->activeFocusItem() : nullptr;
    // The item holding the focus, or the one inside which it lies.
    auto at = std::find_if(items.begin(), items.end(), [current](QQuickItem* item) {
        for (QQuickItem* i = current; i; i = i->parentItem())
            if (i == item) return true;
        return false;
    });
    size_t next;
    if (at == items.end()) {
        next = forward ? 0 : items.size() - 1;
    } else {
        const size_t i = size_t(at - items.begin());
        next = forward ? (i + 1) % items.size() : (i + items.size() - 1) % items.size();
    }
    items[next]->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

}  // namespace zuna
