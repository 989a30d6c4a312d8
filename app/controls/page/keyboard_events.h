#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "models/control.h"

class QKeyEvent;
class QWindow;

namespace zuna {

// The label the program sees for a key: "A", "Enter", "Arrow Left", "F5".
std::string keyLabel(const QKeyEvent& event);

// While attached, reports every key that goes down in the window (not the
// modifier keys themselves) as "keyboard_event" on the page, with the
// state of the modifiers. It never takes the key from anyone else.
class KeyboardEvents : public QObject {
    Q_OBJECT
public:
    explicit KeyboardEvents(std::weak_ptr<Control> page) : page_(std::move(page)) {}
    void attach(QWindow* window);
    void detach();
    bool attached() const { return window_ != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::weak_ptr<Control> page_;
    QWindow* window_ = nullptr;
};

}  // namespace zuna
