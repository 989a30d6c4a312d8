#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "controls/dialogs/message_slot.h"
#include "models/control.h"

class QQuickItem;
class QQuickWindow;
class QVariantAnimation;

namespace zuna {

// The life of a message shown over the page (a snack bar, a banner): its
// layer in the window, over the page and under dialogs; the window's one
// slot for its kind; its entry and exit; and the dismissal the program
// hears once: "_dismissed" reported, "Dismissing <Type>(<id>) with reason:
// <reason>" logged, "_open" cleared locally, "open" written back as false,
// then "dismiss".
class MessagePresence final : public QObject, public ShownMessage {
public:
    struct Motion {
        double z;
        int enterMs, leaveMs;
        double rise;  // how far it slides up as it enters
    };

    MessagePresence(ControlPtr control, MessageSlot::Kind kind, std::string typeName, Motion motion);
    ~MessagePresence() override;

    // Where the message's items go; the window's size while shown.
    QQuickItem* layer() const { return layer_.get(); }
    bool hidden() const { return state_ == State::Hidden; }
    // Entering or in: it may still be acted on.
    bool present() const { return state_ == State::Entering || state_ == State::Shown; }

    // Takes the window's slot (the message there goes) and comes in.
    bool show(QQuickWindow* window);
    // Goes out, then is dismissed for that reason.
    void leave(const std::string& reason);
    // Goes at once and is dismissed for that reason.
    void removeNow(const std::string& reason) override;

    std::function<void()> onEntered;  // fully in
    std::function<void(const std::string& reason)> onLeaving;  // starting to go out (not when removed at once)

private:
    enum class State { Hidden, Entering, Shown, Leaving };
    void animate(double to, int ms);
    void release();
    void dismissed(const std::string& reason);

    ControlPtr control_;
    MessageSlot::Kind kind_;
    std::string typeName_;
    Motion motion_;
    std::unique_ptr<QQuickItem> layer_;
    QVariantAnimation* fade_;
    State state_ = State::Hidden;
    std::string leavingFor_;
    QPointer<QQuickWindow> window_;
};

}  // namespace zuna
