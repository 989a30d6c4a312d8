/*
 * Turns key presses in a window into "keyboard_event" on the page. An event filter on the attached
 * window reports the first press of each non-modifier key with its label and the shift, ctrl, alt
 * and meta states, and always returns false so the event goes on to the focused item. keyLabel
 * maps named keys through a table, function keys by number, and the rest through Qt's key sequence
 * text.
 */
#include "keyboard_events.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QWindow>
#include <unordered_map>

namespace zuna {

std::string keyLabel(const QKeyEvent& event) {
    // Keys whose Qt name differs from the label programs expect; Tab and Backtab both read "Tab",
    // and the modifiers travel beside it.
    static const std::unordered_map<int, const char*> named{
        {Qt::Key_Return, "Enter"},       {Qt::Key_Enter, "Numpad Enter"}, {Qt::Key_Escape, "Escape"},
        {Qt::Key_Tab, "Tab"},            {Qt::Key_Backtab, "Tab"},        {Qt::Key_Backspace, "Backspace"},
        {Qt::Key_Delete, "Delete"},      {Qt::Key_Insert, "Insert"},      {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},            {Qt::Key_PageUp, "Page Up"},     {Qt::Key_PageDown, "Page Down"},
        {Qt::Key_Left, "Arrow Left"},    {Qt::Key_Right, "Arrow Right"},  {Qt::Key_Up, "Arrow Up"},
        {Qt::Key_Down, "Arrow Down"},    {Qt::Key_Space, " "},            {Qt::Key_CapsLock, "Caps Lock"},
        {Qt::Key_Print, "Print Screen"}, {Qt::Key_Pause, "Pause"},        {Qt::Key_Menu, "Context Menu"},
    };
    if (auto found = named.find(event.key()); found != named.end()) return found->second;
    // Qt numbers the function keys in a row, so Key_F5 gives "F" + (5 - 1 + 1), that is "F5".
    if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F35) return "F" + std::to_string(event.key() - Qt::Key_F1 + 1);
    // Letters are named by their capital whatever the shift state.
    return QKeySequence(event.key()).toString().toStdString();
}

void KeyboardEvents::attach(QWindow* window) {
    // The same window keeps its one filter; a new one first drops the filter on the old, and
    // nullptr only detaches.
    if (window == window_) return;
    detach();
    window_ = window;
    if (window_) window_->installEventFilter(this);
}

void KeyboardEvents::detach() {
    if (window_) window_->removeEventFilter(this);
    window_ = nullptr;
}

bool KeyboardEvents::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // A held key reports only its first press.
    if (key->isAutoRepeat()) return false;
    switch (key->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
            return false;
        default: break;
    }
    // A page already destroyed gets nothing; the key still passes on.
    if (auto page = page_.lock()) {
        const auto mods = key->modifiers();
        page->triggerEventWithoutSubscribers(
            "keyboard_event", Value(Map{{"key", keyLabel(*key)},
                                        {"shift", bool(mods & Qt::ShiftModifier)},
                                        {"ctrl", bool(mods & Qt::ControlModifier)},
                                        {"alt", bool(mods & Qt::AltModifier)},
                                        {"meta", bool(mods & Qt::MetaModifier)}}));
    }
    return false;
}

}  // namespace zuna
