#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <optional>

#include "models/control.h"
#include "utils/parsers/widget_state.h"

class QQuickItem;

namespace zuna {

class ItemFactory;
class MethodListener;
class PointerFeedback;

// The behaviour of a control the user presses, taken from Qt Quick's button
// template: pointer and keyboard presses, hover, long press, tab focus and
// the accessible button role. It turns the template's signals into
// callbacks and drives an ink; Enter and the keypad's Enter press it as
// Space does.
class PressBehaviour final : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void()> click;
        // Armed only while set: a hold then sends this instead of a click.
        std::function<void()> longPress;
        std::function<void(bool inside)> hover;
        std::function<void(bool focused)> focus;
        // Hovered, pressed, keyboard focus or enabled changed.
        std::function<void()> states;
    };

    explicit PressBehaviour(ItemFactory& items);
    ~PressBehaviour() override;

    // The template's item, owned here; the control's items go under it.
    QQuickItem* item() const { return item_.get(); }
    void setHandlers(Handlers handlers);
    // A disabled control takes no input and no focus.
    void setEnabled(bool enabled);
    // The pointer's shape over the enabled button; the pointing hand by default.
    void setCursor(std::optional<Qt::CursorShape> cursor);
    // What assistive technology reads for the button.
    void setAccessibleName(const QString& name);
    // Not owned; null for none.
    void setFeedback(PointerFeedback* feedback);
    void requestFocus();
    // Answers the program's "focus" method on the control; other names fail
    // with "Unknown <owner> method: <name>".
    void answerFocusMethod(ControlPtr control, const std::string& owner);
    // Takes the focus after the first frame, once in the control's life.
    void autofocus(bool on);

    // Hovered, Pressed, Focused (by the keyboard only: a click gives the
    // focus without showing it) and Disabled.
    WidgetStates states() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onClicked();
    void onPressAndHold();
    void onHoveredChanged();
    void onPressedChanged();
    void onActiveFocusChanged(bool focused);
    void onStatesChanged();

private:
    std::unique_ptr<QQuickItem> item_;
    Handlers handlers_;
    PointerFeedback* feedback_ = nullptr;
    std::unique_ptr<MethodListener> methods_;
    QMetaObject::Connection longPress_;
    bool autofocused_ = false;
    Qt::CursorShape cursor_ = Qt::PointingHandCursor;
};

}  // namespace zuna
