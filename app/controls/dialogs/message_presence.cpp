/*
 * Runs one message's stay on screen through four states, Hidden, Entering, Shown and Leaving, with
 * a single fade animation whose end moves Entering to Shown and Leaving to Hidden. show claims the
 * window's MessageSlot for the kind, and leave and removeNow give it up. Both ways out end in
 * dismissed.
 */
#include "message_presence.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QVariantAnimation>

#include "controls/dialogs/open_flags.h"
#include "utils/debug_log.h"

namespace zuna {

MessagePresence::MessagePresence(ControlPtr control, MessageSlot::Kind kind, std::string typeName, Motion motion)
    : control_(std::move(control)),
      kind_(kind),
      typeName_(std::move(typeName)),
      motion_(motion),
      layer_(std::make_unique<QQuickItem>()),
      fade_(new QVariantAnimation(this)) {
    layer_->setVisible(false);
    layer_->setZ(motion.z);
    connect(fade_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        const double t = v.toDouble();
        layer_->setOpacity(t);
        // At t = 0 the layer sits rise below its place and at t = 1 it sits on it: with rise 12, t
        // = 0.5 gives opacity 0.5 and y 6.
        layer_->setY((1 - t) * motion_.rise);
    });
    connect(fade_, &QVariantAnimation::finished, this, [this] {
        if (state_ == State::Entering) {
            state_ = State::Shown;
            if (onEntered) onEntered();
        } else if (state_ == State::Leaving) {
            state_ = State::Hidden;
            layer_->setVisible(false);
            // The reason stored by leave is used only here, once the fade out has ended.
            dismissed(leavingFor_);
        }
    });
}

MessagePresence::~MessagePresence() {
    fade_->stop();
    // A presence destroyed while it holds the slot gives the slot up, so the slot keeps no pointer
    // to it.
    if (!hidden()) release();
}

void MessagePresence::release() {
    if (window_) MessageSlot::of(*window_, kind_).release(this);
}

void MessagePresence::animate(double to, int ms) {
    fade_->stop();
    // Starting from the current opacity lets a fade that is reversed midway carry on from where
    // the last one stopped.
    fade_->setStartValue(layer_->opacity());
    fade_->setEndValue(to);
    fade_->setDuration(ms);
    fade_->setEasingCurve(to > 0 ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
    fade_->start();
}

bool MessagePresence::show(QQuickWindow* window) {
    if (!window || !hidden()) return false;
    window_ = window;
    // Taking the slot first makes the slot remove the message it showed before this one.
    MessageSlot::of(*window, kind_).take(this);
    layer_->setParentItem(window->contentItem());
    layer_->setOpacity(0);
    layer_->setVisible(true);
    state_ = State::Entering;
    animate(1, motion_.enterMs);
    return true;
}

void MessagePresence::leave(const std::string& reason) {
    if (!present()) return;
    if (onLeaving) onLeaving(reason);
    // The slot is freed as the fade out begins, so a new message can take it without removing this
    // one.
    release();
    state_ = State::Leaving;
    leavingFor_ = reason;
    animate(0, motion_.leaveMs);
}

void MessagePresence::removeNow(const std::string& reason) {
    if (hidden()) return;
    fade_->stop();
    release();
    state_ = State::Hidden;
    layer_->setVisible(false);
    dismissed(reason);
}

void MessagePresence::dismissed(const std::string& reason) {
    // "_dismissed" is written before the other updates, so this body runs at most once per
    // control, whichever path reaches it.
    if (openFlag(*control_, "_dismissed")) return;
    control_->updateProperties(Map{{"_dismissed", Value(true)}}, true, false);
    debugLog("Dismissing " + typeName_ + "(" + std::to_string(control_->id()) + ") with reason: " + reason);
    setLocalOpenFlag(*control_, "_open", false);
    control_->updateProperties(Map{{"open", Value(false)}}, true, true);
    control_->triggerEvent("dismiss");
}

}  // namespace zuna
