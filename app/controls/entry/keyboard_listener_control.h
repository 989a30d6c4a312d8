#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "controls/boxes/single_child_control.h"
#include "controls/core/declared_element.h"
#include "controls/entry/entry_props.h"

class QQuickWindow;

namespace zuna {

class MethodListener;

// "KeyboardListener": its content, and every key pressed while the focus
// is on it or anywhere inside it, reported without being taken: a text
// field inside still types, and a scanner's burst of digits and Enter is
// seen in order.
class KeyboardListenerControl final : public QObject,
                                      public DeclaredElement<KeyboardListenerProps, SingleChildControl> {
    Q_OBJECT
public:
    KeyboardListenerControl(ControlPtr control, const BuildContext& context);
    ~KeyboardListenerControl() override;

    Size layout(const BoxConstraints& constraints) override;

protected:
    void apply() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch();

    std::unique_ptr<MethodListener> methods_;
    QPointer<QQuickWindow> window_;
    bool autofocused_ = false;
};

}  // namespace zuna
