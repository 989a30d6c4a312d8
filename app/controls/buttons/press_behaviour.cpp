/*
 * Wraps a Qt Quick Templates AbstractButton item made by ItemFactory and turns its signals into
 * the Handlers callbacks and PointerFeedback calls. Each hover, press, focus and enabled change
 * ends in onStatesChanged, so the states callback fires after the specific one and can read
 * states() afresh. An event filter turns Return and keypad Enter into Space key events for the
 * template. The long-press signal stays connected only while a longPress handler is set.
 */
#include "press_behaviour.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QQuickItem>

#include "controls/core/item_factory.h"
#include "controls/core/focus_method.h"
#include "controls/core/method_listener.h"
#include "controls/paint/pointer_item.h"

namespace zuna {

PressBehaviour::PressBehaviour(ItemFactory& items)
    : item_(items.create(QStringLiteral("T.AbstractButton"), nullptr, QStringLiteral("QtQuick.Templates as T"))) {
    QQuickItem* b = item_.get();
    // The template decides hover from the platform; a till's mouse shows it.
    b->setProperty("hoverEnabled", true);
    b->setCursor(Qt::PointingHandCursor);
    // The filter sees the item's key events before the template does, so Enter can be rewritten
    // before it is handled.
    b->installEventFilter(this);
    connect(b, SIGNAL(clicked()), this, SLOT(onClicked()));
    connect(b, SIGNAL(hoveredChanged()), this, SLOT(onHoveredChanged()));
    connect(b, SIGNAL(pressedChanged()), this, SLOT(onPressedChanged()));
    connect(b, &QQuickItem::activeFocusChanged, this, &PressBehaviour::onActiveFocusChanged);
    connect(b, SIGNAL(visualFocusChanged()), this, SLOT(onStatesChanged()));
    connect(b, &QQuickItem::enabledChanged, this, &PressBehaviour::onStatesChanged);
}

PressBehaviour::~PressBehaviour() {
    // The item's signals must not reach a half-destroyed behaviour.
    if (item_) item_->disconnect(this);
}

void PressBehaviour::setHandlers(Handlers handlers) {
    handlers_ = std::move(handlers);
    // The template holds a press for long presses only while someone listens.
    if (handlers_.longPress && !longPress_) {
        // Connected once; replacing one non-empty handler with another keeps the existing
        // connection.
        longPress_ = connect(item_.get(), SIGNAL(pressAndHold()), this, SLOT(onPressAndHold()));
    } else if (!handlers_.longPress && longPress_) {
        disconnect(longPress_);
        longPress_ = {};
    }
}

void PressBehaviour::setEnabled(bool enabled) {
    item_->setEnabled(enabled);
    // A disabled item drops the cursor, and cursor_ keeps the chosen shape so it returns on
    // enabling.
    if (enabled) item_->setCursor(cursor_);
    else item_->unsetCursor();
}

void PressBehaviour::setCursor(std::optional<Qt::CursorShape> cursor) {
    cursor_ = cursor.value_or(Qt::PointingHandCursor);
    // While disabled, only the stored shape changes; setEnabled(true) applies it later.
    if (item_->isEnabled()) item_->setCursor(cursor_);
}

void PressBehaviour::setAccessibleName(const QString& name) {
    item_->setProperty("text", name);
}

void PressBehaviour::setFeedback(PointerFeedback* feedback) {
    // Swapping feedback in the middle of a press releases the old one so it does not stay pressed;
    // the new one gets only the release.
    if (feedback_ && feedback_ != feedback && item_->property("pressed").toBool()) feedback_->released();
    feedback_ = feedback;
}

void PressBehaviour::requestFocus() {
    item_->forceActiveFocus(Qt::OtherFocusReason);
}

void PressBehaviour::answerFocusMethod(ControlPtr control, const std::string& owner) {
    // Assigning to methods_ destroys any previous listener, so only the latest one answers.
    methods_ = zuna::answerFocusMethod(std::move(control), item_.get(), owner);
}

void PressBehaviour::autofocus(bool on) {
    // Only the first true call takes the focus; false and every later call do nothing.
    if (!on || autofocused_) return;
    autofocused_ = true;
    focusSoon(item_.get());
}

WidgetStates PressBehaviour::states() const {
    WidgetStates s;
    // A disabled button reports Disabled alone, never hover, press or focus.
    if (!item_->isEnabled()) {
        s.add(WidgetState::Disabled);
        return s;
    }
    if (item_->property("hovered").toBool()) s.add(WidgetState::Hovered);
    if (item_->property("pressed").toBool()) s.add(WidgetState::Pressed);
    if (item_->property("visualFocus").toBool()) s.add(WidgetState::Focused);
    return s;
}

bool PressBehaviour::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // Only key presses and releases on the template's item are considered; every other event
    // passes through.
    if (watched != item_.get() || (type != QEvent::KeyPress && type != QEvent::KeyRelease)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Any modifier other than the keypad's rejects it, so Shift+Enter or Ctrl+Enter reach the item
    // unchanged.
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    // Enter is Space to the template: pressed while down, clicked when let go.
    QKeyEvent space(type, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), key->isAutoRepeat());
    // The original event is consumed, and the auto-repeat flag is carried over so a held Enter
    // acts like a held Space.
    QCoreApplication::sendEvent(item_.get(), &space);
    return true;
}

void PressBehaviour::onClicked() {
    if (handlers_.click) handlers_.click();
}

void PressBehaviour::onPressAndHold() {
    if (handlers_.longPress) handlers_.longPress();
}

void PressBehaviour::onHoveredChanged() {
    const bool inside = item_->property("hovered").toBool();
    if (feedback_) feedback_->hovered(inside);
    if (handlers_.hover) handlers_.hover(inside);
    onStatesChanged();
}

void PressBehaviour::onPressedChanged() {
    if (feedback_) {
        if (item_->property("pressed").toBool()) {
            // pressX and pressY are local to the item; the feedback gets the scene position.
            const QPointF at(item_->property("pressX").toReal(), item_->property("pressY").toReal());
            feedback_->pressed(item_->mapToScene(at));
        } else {
            feedback_->released();
        }
    }
    onStatesChanged();
}

void PressBehaviour::onActiveFocusChanged(bool focused) {
    if (handlers_.focus) handlers_.focus(focused);
    onStatesChanged();
}

void PressBehaviour::onStatesChanged() {
    if (handlers_.states) handlers_.states();
}

}  // namespace zuna
