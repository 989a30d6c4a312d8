#pragma once

#include <QObject>
#include <string>

class QQuickWindow;

namespace zuna {

// What the slot asks of the message it shows.
class ShownSnackBar {
public:
    virtual ~ShownSnackBar() = default;
    // Another message takes the slot: this one goes at once.
    virtual void removeNow(const std::string& reason) = 0;
};

// The one snack bar a window shows at a time. It belongs to the window
// (made on first use, gone with it), so that messages from anywhere in the
// page's tree replace one another.
class SnackBarSlot final : public QObject {
public:
    static SnackBarSlot& of(QQuickWindow& window);

    // Makes bar the one shown; the one shown before goes, reason "remove".
    void take(ShownSnackBar* bar);
    // The bar has gone (or is going): the slot is free.
    void release(ShownSnackBar* bar);

private:
    explicit SnackBarSlot(QQuickWindow& window);
    ShownSnackBar* current_ = nullptr;
};

}  // namespace zuna
