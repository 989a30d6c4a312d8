/*
 * Wires a control's "focus" call to keyboard focus: the item overload wraps the item in a guarded
 * closure and passes it to the function overload, which answers at once with nil.
 */
#include "focus_method.h"

#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include "method_listener.h"

namespace zuna {

std::unique_ptr<MethodListener> answerFocusMethod(ControlPtr control, QQuickItem* item, const std::string& owner) {
    // A guarded pointer, so a call made after the item is deleted does nothing.
    const QPointer<QQuickItem> target(item);
    return answerFocusMethod(
        std::move(control),
        [target] {
            if (target) target->forceActiveFocus(Qt::OtherFocusReason);
        },
        owner);
}

std::unique_ptr<MethodListener> answerFocusMethod(ControlPtr control, std::function<void()> focus,
                                                  const std::string& owner) {
    return std::make_unique<MethodListener>(
        std::move(control),
        MethodListener::Methods{{"focus", MethodListener::now([focus = std::move(focus)](const Value&) { focus(); })}},
        MethodListener::Options{"Unknown " + owner + " method: ", owner});
}

void focusSoon(QQuickItem* item) {
    // The item is the timer's context, so deleting the item cancels the queued call.
    QTimer::singleShot(0, item, [item] { item->forceActiveFocus(Qt::OtherFocusReason); });
}

}  // namespace zuna
