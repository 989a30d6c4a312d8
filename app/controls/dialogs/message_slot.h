#pragma once

#include <QObject>
#include <QString>
#include <string>

class QQuickWindow;

namespace zuna {

// What a slot asks of the message it shows.
class ShownMessage {
public:
    virtual ~ShownMessage() = default;
    // Another message takes the slot: this one goes at once.
    virtual void removeNow(const std::string& reason) = 0;
};

// The one message of a kind (snack bar, banner) a window shows at a time.
// It belongs to the window (made on first use, gone with it), so that
// messages from anywhere in the page's tree replace one another.
class MessageSlot final : public QObject {
public:
    enum class Kind { SnackBar, Banner };
    static MessageSlot& of(QQuickWindow& window, Kind kind);

    // Makes message the one shown; the one shown before goes, reason "remove".
    void take(ShownMessage* message);
    // The message has gone (or is going): the slot is free.
    void release(ShownMessage* message);

private:
    MessageSlot(QQuickWindow& window, const QString& name);
    ShownMessage* current_ = nullptr;
};

}  // namespace zuna
