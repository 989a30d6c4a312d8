// Events and property write-back: the control asks its session to send them.
#include "control.h"

namespace zuna {

void Control::triggerEvent(std::string_view name, const Value& data) {
    if (backend_) backend_->triggerControlEvent(*this, name, data);
}

void Control::triggerEventWithoutSubscribers(std::string_view name, const Value& data) {
    if (backend_) backend_->triggerControlEventById(id_, name, data);
}

bool Control::hasEventHandler(std::string_view name) const {
    std::string property;
    if (!name.starts_with("on_")) property = "on_";
    property += name;
    // Only exactly true subscribes; any other value is no subscription.
    const Value* v = findResolved(property);
    return v && v->isBool() && v->asBool();
}

void Control::updateProperties(const Map& props, bool python, bool notify) {
    if (backend_) backend_->updateControl(id_, props, notify, python);
}

}  // namespace zuna
