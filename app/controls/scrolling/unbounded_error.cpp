/*
 * Owns at most one ErrorControl: show builds it under parentItem, or destroys it when given no
 * text, and layout sizes it, so layout needs shown() to be true.
 */
#include "unbounded_error.h"

#include <QQuickItem>

#include "controls/core/error_control.h"

namespace zuna {

UnboundedError::UnboundedError() = default;
UnboundedError::~UnboundedError() = default;

void UnboundedError::show(std::optional<Text> text, const ControlPtr& control, const BuildContext& context,
                          QQuickItem* parentItem) {
    if (!text) {
        element_.reset();
        return;
    }
    // The same message keeps the existing element, even if the details differ.
    if (element_ && message_ == text->message) return;
    message_ = text->message;
    element_ = std::make_unique<ErrorControl>(control, context, text->message, text->details);
    element_->item()->setParentItem(parentItem);
    element_->update();
}

Size UnboundedError::layout(const BoxConstraints& constraints) {
    const Size size = element_->layout(constraints);
    element_->item()->setSize(QSizeF(size.width, size.height));
    return size;
}

}  // namespace zuna
