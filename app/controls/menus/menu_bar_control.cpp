/*
 * Lays out a menu bar's controls in one row and coordinates the menus of its SubmenuButtonControl
 * entries. Each apply registers the bar with every submenu button. The buttons report back through
 * menuOpened and menuClosed, so open_ follows the one open menu. While a menu is open, a
 * window-wide event filter passes mouse moves to pointerMoved, which switches menus as the pointer
 * crosses entries. cross() serves the buttons' sideways arrow keys, and the strip's own key
 * handler moves the focus between entries.
 */
#include "menu_bar_control.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>

#include "controls/core/control_host.h"
#include "controls/paint/decoration_item.h"
#include "layout/box_constraints.h"
#include "utils/event_watch.h"

namespace zuna {

// The bar's item: the side arrows that the focused entry leaves unused
// come up to it.
class MenuBarStrip final : public QQuickItem {
public:
    std::function<bool(int key)> onKey;

protected:
    // A key counts as accepted only when the handler reports it handled, so other keys continue to
    // propagate as Qt Quick does for unaccepted events.
    void keyPressEvent(QKeyEvent* e) override { e->setAccepted(onKey && onKey(e->key())); }
};

MenuBarControl::MenuBarControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context), strip_(std::make_unique<MenuBarStrip>()) {
    background_ = new DecorationItem(strip_.get());
    // The background draws below the entries, which are the strip's other children.
    background_->setZ(-1);
    strip_->onKey = [this](int key) {
        const bool rtl = this->context().rtl;
        // Right to left, the Right arrow moves toward the previous entry and Left toward the next.
        if (key == Qt::Key_Right) return moveFocus(rtl ? -1 : 1);
        if (key == Qt::Key_Left) return moveFocus(rtl ? 1 : -1);
        return false;
    };
}

MenuBarControl::~MenuBarControl() {
    // The filter is taken off the window before pointerWatch_ is destroyed along with the bar, so
    // the window keeps no filter that calls into it.
    if (watched_) watched_->removeEventFilter(pointerWatch_.get());
    // The buttons' menus close as they go: nothing to tell the bar any more.
    for (size_t i = 0; i < children_.size(); ++i)
        if (SubmenuButtonControl* button = submenuAt(i)) button->setBar(nullptr);
    open_ = nullptr;
    children_.clear();
}

QQuickItem* MenuBarControl::item() const {
    return strip_.get();
}

void MenuBarControl::apply() {
    look_ = menuBarLook(context(), menuStyleOf(props().style, context()));
    children_.reconcile(props().controls, context(), strip_.get(), host());
    for (size_t i = 0; i < children_.size(); ++i)
        if (SubmenuButtonControl* button = submenuAt(i)) button->setBar(this);
    // A button that left the bar took its menu with it.
    bool stillThere = false;
    // open_ is compared only as a pointer. If no child matches, it is dropped without being
    // touched.
    for (size_t i = 0; i < children_.size(); ++i) stillThere = stillThere || submenuAt(i) == open_;
    if (!stillThere) open_ = nullptr;
    markNeedsLayout();
}

SubmenuButtonControl* MenuBarControl::submenuAt(size_t index) const {
    return index < children_.size() ? dynamic_cast<SubmenuButtonControl*>(children_[index].element()) : nullptr;
}

Size MenuBarControl::layout(const BoxConstraints& constraints) {
    const EdgeInsets& pad = look_.padding;
    const BoxConstraints inner = deflate(constraints, pad);
    // Each entry may take any width and at most the padded height.
    const BoxConstraints each{0, kUnbounded, 0, inner.maxHeight};
    std::vector<Size> sizes;
    double width = 0, height = 0;
    for (size_t i = 0; i < children_.size(); ++i) {
        sizes.push_back(children_[i].layout(each));
        width += sizes.back().width;
        height = std::max(height, sizes.back().height);
    }
    // The padded total may be cut down by the constraints, and the entries are then placed within
    // that size.
    const Size size = constrain(constraints, Size{width + pad.left + pad.right, height + pad.top + pad.bottom});
    // From the start edge, mirrored right to left; centred across.
    double x = pad.left;
    for (size_t i = 0; i < children_.size(); ++i) {
        // Right to left, x is measured from the right edge: in a 300-wide bar with a left padding
        // of 8, a first entry 60 wide starts at 300 - 8 - 60 = 232.
        const double left = context().rtl ? size.width - x - sizes[i].width : x;
        // Each entry is centred vertically in the space between the top and bottom padding.
        children_[i].setOffset(Offset{left, pad.top + (size.height - pad.top - pad.bottom - sizes[i].height) / 2});
        x += sizes[i].width;
    }
    strip_->setSize(QSizeF(size.width, size.height));
    background_->setDecoration(surfaceDecoration(look_.surface, size));
    background_->setBox(QRectF(0, 0, size.width, size.height));
    return size;
}

double MenuBarControl::intrinsic(IntrinsicKind kind, double extent) {
    const EdgeInsets& pad = look_.padding;
    double total = 0;
    for (size_t i = 0; i < children_.size(); ++i) {
        // For width, entries are measured at unbounded height and their widths are summed; for
        // height, each entry is asked at the full given width and the tallest one counts.
        const double one = intrinsicOf(children_[i], kind, measuresWidth(kind) ? kUnbounded : extent);
        total = measuresWidth(kind) ? total + one : std::max(total, one);
    }
    return total + (measuresWidth(kind) ? pad.left + pad.right : pad.top + pad.bottom);
}

int MenuBarControl::entryAt(QPointF scene) const {
    for (size_t i = 0; i < children_.size(); ++i) {
        QQuickItem* item = children_[i].item();
        // When entries overlap, the earliest one that holds the point wins.
        if (item && item->contains(item->mapFromScene(scene))) return int(i);
    }
    return -1;
}

int MenuBarControl::focusedEntry() const {
    QQuickWindow* window = strip_->window();
    QQuickItem* focused = window ? window->activeFocusItem() : nullptr;
    for (size_t i = 0; i < children_.size(); ++i) {
        QQuickItem* item = children_[i].item();
        // An entry counts as focused when the focus item is its own item or anything inside it.
        if (focused && item && (item == focused || item->isAncestorOf(focused))) return int(i);
    }
    return -1;
}

bool MenuBarControl::moveFocus(int direction) {
    const int n = int(children_.size());
    const int from = focusedEntry();
    // Without a focused entry the key is left unhandled. Once an entry has the focus, the key is
    // consumed even if no other entry takes the focus.
    if (from < 0 || n == 0) return false;
    for (int step = 1; step < n; ++step) {
        // The double modulo wraps negative steps, which C++ % alone would leave negative: with 4
        // entries, one step back from 0 gives ((0 - 1) % 4 + 4) % 4 = 3.
        const size_t i = size_t(((from + direction * step) % n + n) % n);
        // An entry's own item takes the focus; a control that takes none is passed over.
        QQuickItem* item = children_[i].element() ? children_[i].element()->item() : nullptr;
        if (item && item->isEnabled() && item->activeFocusOnTab()) {
            item->forceActiveFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return true;
}

void MenuBarControl::menuOpened(SubmenuButtonControl& button) {
    // Opening one menu closes any other, so at most one is tracked.
    if (open_ && open_ != &button) open_->closeMenu();
    open_ = &button;
    // While a menu is open the pointer is watched for the bar's other entries.
    QQuickWindow* window = strip_->window();
    // The filter is installed once per window and moved when the strip is in a different window.
    // It stays installed after the menu closes and acts only while open_ is set.
    if (window && window != watched_) {
        if (watched_) watched_->removeEventFilter(pointerWatch_.get());
        pointerWatch_ = std::make_unique<EventWatch>([this](QObject*, QEvent* event) {
            if (event->type() == QEvent::MouseMove && open_)
                pointerMoved(static_cast<QMouseEvent*>(event)->scenePosition());
            // Returning false lets every event go on to its usual receiver.
            return false;
        });
        window->installEventFilter(pointerWatch_.get());
        watched_ = window;
    }
}

void MenuBarControl::menuClosed(SubmenuButtonControl& button) {
    if (open_ == &button) open_ = nullptr;
}

void MenuBarControl::pointerMoved(QPointF scene) {
    const int at = entryAt(scene);
    // With the pointer outside every entry, the open menu stays as it is.
    if (at < 0) return;
    SubmenuButtonControl* button = submenuAt(size_t(at));
    if (button == open_) return;
    // Moving onto a plain entry closes the open menu.
    if (!button) {
        open_->closeMenu();
        return;
    }
    button->openMenu(false);
}

bool MenuBarControl::cross(SubmenuButtonControl& from, int direction) {
    const int n = int(children_.size());
    int index = -1;
    for (int i = 0; i < n; ++i)
        if (submenuAt(size_t(i)) == &from) index = i;
    if (index < 0) return false;
    for (int step = 1; step < n; ++step) {
        SubmenuButtonControl* next = submenuAt(size_t(((index + direction * step) % n + n) % n));
        // Plain entries and disabled buttons are skipped, wrapping around the bar. The result is
        // false when no other enabled submenu button exists.
        if (next && !next->control()->disabled()) {
            next->openMenu(true);
            return true;
        }
    }
    return false;
}

}  // namespace zuna
