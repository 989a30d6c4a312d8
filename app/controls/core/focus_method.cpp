#include "focus_method.h"

#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include "method_listener.h"

namespace zuna {

std::unique_ptr<MethodListener> answerFocusMethod(ControlPtr control, QQuickItem* item, const std::string& owner) {
    const QPointer<QQuickItem> target(item);
    return std::make_unique<MethodListener>(
        std::move(control),
        MethodListener::Methods{{"focus", MethodListener::now([target](const Value&) {
                                     if (target) target->forceActiveFocus(Qt::OtherFocusReason);
                                 })}},
        MethodListener::Options{"Unknown " + owner + " method: ", owner});
}

void focusSoon(QQuickItem* item) {
    QTimer::singleShot(0, item, [item] { item->forceActiveFocus(Qt::OtherFocusReason); });
}

}  // namespace zuna
