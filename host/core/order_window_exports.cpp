/*
 * Exposes the order-window registry to the Python program through C functions. The host stores a
 * registry pointer with setExportedRegistry, and each export loads it and forwards to the matching
 * registry method, or answers 0 or null when none is set.
 */
#include "order_window_exports.h"

#include <atomic>

namespace kovira {
namespace {

// Atomic so that exports called on other threads can read the pointer without a data race while
// the host sets or clears it.
std::atomic<OrderWindowRegistry*> exported{nullptr};

}  // namespace

void setExportedRegistry(OrderWindowRegistry* registry) {
    exported.store(registry);
}

}  // namespace kovira


extern "C" {

int32_t KoviraOpenOrderWindow(int64_t id) {
    auto* registry = kovira::exported.load();
    return registry ? registry->openOrderWindow(id) : 0;
}
int32_t KoviraPresentOrderWindow(int64_t id) {
    auto* registry = kovira::exported.load();
    return registry ? registry->presentOrderWindow(id) : 0;
}
int32_t KoviraFocusOrderWindow(int64_t id) {
    auto* registry = kovira::exported.load();
    return registry ? registry->focusOrderWindow(id) : 0;
}
int32_t KoviraOrderWindowReady(int64_t id, int32_t ready) {
    auto* registry = kovira::exported.load();
    return registry ? registry->orderWindowReady(id, ready) : 0;
}
void KoviraSetWindowCallback(kovira::OrderWindowCallback callback) {
    if (auto* registry = kovira::exported.load()) registry->setWindowCallback(callback);
}
void* KoviraWindowHandle(int64_t id) {
    auto* registry = kovira::exported.load();
    return registry ? reinterpret_cast<void*>(registry->windowHandle(id)) : nullptr;
}

}  // extern "C"
