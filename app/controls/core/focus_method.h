#pragma once

#include <functional>
#include <memory>
#include <string>

#include "models/control.h"

class QQuickItem;

namespace zuna {

class MethodListener;

// Answers the program's "focus" method on the control by giving the item the
// keyboard focus; other names fail with "Unknown <owner> method: <name>".
std::unique_ptr<MethodListener> answerFocusMethod(ControlPtr control, QQuickItem* item, const std::string& owner);
// The same, focusing whatever focus() gives the focus to.
std::unique_ptr<MethodListener> answerFocusMethod(ControlPtr control, std::function<void()> focus,
                                                  const std::string& owner);

// Gives the item the keyboard focus after the current frame, when it is in
// its window (a control's "autofocus").
void focusSoon(QQuickItem* item);

}  // namespace zuna
