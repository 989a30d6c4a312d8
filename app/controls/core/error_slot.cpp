/*
 * Keeps an optional error element for another element, made from that element's control and
 * context and parented to the given item. show() builds anew only when message or details change;
 * layout and offset pass through, giving an empty size when none is shown.
 */
#include "error_slot.h"

#include <QQuickItem>

#include "element.h"
#include "error_control.h"

namespace zuna {

ErrorSlot::ErrorSlot() = default;
ErrorSlot::~ErrorSlot() = default;
ErrorSlot::ErrorSlot(ErrorSlot&&) noexcept = default;
ErrorSlot& ErrorSlot::operator=(ErrorSlot&&) noexcept = default;

void ErrorSlot::show(const Element& owner, QQuickItem* parent, const std::string& message,
                     const std::optional<std::string>& details) {
    if (error_ && message == message_ && details == details_) return;
    // Replacing the unique pointer destroys the earlier error element.
    error_ = std::make_unique<ErrorControl>(owner.control(), owner.context(), message, details);
    error_->item()->setParentItem(parent);
    error_->update();
    message_ = message;
    details_ = details;
}

void ErrorSlot::clear() {
    error_.reset();
}

Size ErrorSlot::layout(const BoxConstraints& constraints) {
    return error_ ? error_->layout(constraints) : Size{};
}

void ErrorSlot::setOffset(Offset offset) {
    if (error_) error_->setOffset(offset);
}

}  // namespace zuna
