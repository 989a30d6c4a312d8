/*
 * Stores a new boot status and notifies the listeners only when it differs from the current one in
 * some field.
 */
#include "boot_status.h"

namespace zuna {

void BootStatusObservable::set(BootStatus status) {
    if (status == value_) return;
    value_ = std::move(status);
    listeners_.notify();
}

}  // namespace zuna
