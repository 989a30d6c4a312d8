#include "reorderable_drag_handle_control.h"

#include <QCursor>
#include <QQuickItem>

namespace zuna {

ReorderableDragHandleControl::ReorderableDragHandleControl(ControlPtr control, const BuildContext& context)
    : DeclaredElement(std::move(control), context) {
    // The reorderable list looks for this mark under a press.
    root_->setProperty("zunaDragHandle", true);
    root_->setCursor(QCursor(Qt::OpenHandCursor));
}

}  // namespace zuna
