#include "keyboard_listener_control.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

#include "controls/core/focus_method.h"
#include "controls/core/method_listener.h"
#include "key_labels.h"
#include "layout/box_constraints.h"

namespace zuna {

KeyboardListenerControl::KeyboardListenerControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context) {
    methods_ = answerFocusMethod(this->control(), root_.get(), "KeyboardListener");
    connect(root_.get(), &QQuickItem::windowChanged, this, [this] { watch(); });
}

KeyboardListenerControl::~KeyboardListenerControl() {
    // The root item outlives this part of the element and says when it
    // leaves its window.
    root_->disconnect(this);
    if (window_) window_->removeEventFilter(this);
}

void KeyboardListenerControl::apply() {
    updateContent();
    watch();
    if (props().autofocus && !autofocused_) {
        autofocused_ = true;
        focusSoon(root_.get());
    }
}

// Keys reach the window first: the listener looks at them there, so that
// whatever has the focus inside it still gets them.
void KeyboardListenerControl::watch() {
    QQuickWindow* window = root_->window();
    if (window == window_) return;
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window_) window_->installEventFilter(this);
}

bool KeyboardListenerControl::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) return false;
    QQuickItem* focused = window_->activeFocusItem();
    if (!focused || (focused != root_.get() && !root_->isAncestorOf(focused))) return false;
    if (control()->disabled()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const bool press = event->type() == QEvent::KeyPress;
    // A held key repeats as presses; its releases in between are not real.
    if (!press && key->isAutoRepeat()) return false;
    const char* name = !press ? "key_up" : key->isAutoRepeat() ? "key_repeat" : "key_down";
    const QString label = keyLabel(key->key(), key->text(), key->modifiers() & Qt::KeypadModifier);
    control()->triggerEvent(name, Value(Map{{"key", label.toStdString()}}));
    return false;
}

Size KeyboardListenerControl::layout(const BoxConstraints& constraints) {
    return layoutContentAsIs(constraints);
}

}  // namespace zuna
