/*
 * Builds a submenu button from a face that draws and sizes it and a cascade that shows its menu
 * under the face; item, layout and intrinsic sizes all come from the face. Opening goes through
 * openMenu, which focuses the face, opens the cascade, then marks the face open and tells the bar;
 * the cascade's onClosed undoes both. An event filter on the face records whether the last press
 * came from a key or the mouse, so a click-driven open knows whether to highlight the first row.
 */
#include "submenu_button_control.h"

#include <QKeyEvent>
#include <QQuickItem>

#include "menu_button_face.h"
#include "menu_cascade.h"
#include "utils/event_watch.h"

namespace zuna {

SubmenuButtonControl::SubmenuButtonControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context),
      face_(std::make_unique<MenuButtonFace>(*this, "SubmenuButton")),
      menu_(std::make_unique<MenuCascade>(*this)) {
    face_->onRelayout = [this] { markNeedsLayout(); };
    // With no bar the crossing fails, since only the bar knows the neighbouring buttons.
    menu_->onCross = [this](int direction) { return bar_ && bar_->cross(*this, direction); };
    menu_->onClosed = [this] {
        face_->setOpen(false);
        if (bar_) bar_->menuClosed(*this);
    };
    // The Down arrow opens the menu; a click that follows a key opens it
    // with its first row highlighted.
    keys_ = std::make_unique<EventWatch>([this](QObject*, QEvent* event) {
        // Every mouse press clears the keyboard flag, so a later click opens without a highlighted
        // row.
        if (event->type() == QEvent::MouseButtonPress) keyboard_ = false;
        if (event->type() != QEvent::KeyPress) return false;
        keyboard_ = true;
        // Any key press sets the flag, but only Down on an enabled button is consumed; the rest
        // pass through to the face.
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Down || this->control()->disabled()) return false;
        openMenu(true);
        return true;
    });
    face_->item()->installEventFilter(keys_.get());
}

SubmenuButtonControl::~SubmenuButtonControl() {
    // The filter comes off the face before keys_ is destroyed, and the menu is reset here, ahead
    // of keys_ and face_.
    face_->item()->removeEventFilter(keys_.get());
    menu_.reset();
}

QQuickItem* SubmenuButtonControl::item() const {
    return face_->item();
}

void SubmenuButtonControl::apply() {
    const SubmenuButtonProps& p = props();
    MenuEntry entry;
    entry.leadingName = "leading";
    entry.trailingName = "trailing";
    ButtonParts::Events events;
    events.hover = p.onHover;
    events.onClick = [this] {
        if (menuOpen()) closeMenu();
        else openMenu(keyboard_);
    };
    face_->apply(std::move(entry), p.style, events);
    face_->autofocus(p.autofocus);
    // A disabled button closes any open menu instead of refreshing its rows.
    if (control()->disabled()) menu_->close();
    else menu_->refresh();
    markNeedsLayout();
}

void SubmenuButtonControl::openMenu(bool fromKeyboard) {
    if (control()->disabled()) return;
    // The focus comes back here when the menu closes.
    face_->item()->forceActiveFocus(fromKeyboard ? Qt::TabFocusReason : Qt::MouseFocusReason);
    menu_->open(control(), face_->item(), MenuPopup::Placement::Below, fromKeyboard);
    // When the cascade stays closed, the face and the bar keep their closed state.
    if (!menu_->isOpen()) return;
    face_->setOpen(true);
    if (bar_) bar_->menuOpened(*this);
}

void SubmenuButtonControl::closeMenu() {
    menu_->close();
}

bool SubmenuButtonControl::menuOpen() const {
    return menu_->isOpen();
}

Size SubmenuButtonControl::layout(const BoxConstraints& constraints) {
    return face_->layout(constraints);
}

double SubmenuButtonControl::intrinsic(IntrinsicKind kind, double extent) {
    return face_->intrinsic(kind, extent);
}

}  // namespace zuna
