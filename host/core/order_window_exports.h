#pragma once

#include <cstdint>

#include "order_window_registry.h"

// The functions the host executable exports for the Python program, which
// binds them through its foreign-function layer. Each command export
// returns 1 when the command was queued and the main window woken, else 0.
#if defined(_WIN32)
#define KOVIRA_EXPORT __declspec(dllexport)
#else
#define KOVIRA_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {
KOVIRA_EXPORT int32_t KoviraOpenOrderWindow(int64_t id);
KOVIRA_EXPORT int32_t KoviraPresentOrderWindow(int64_t id);
KOVIRA_EXPORT int32_t KoviraFocusOrderWindow(int64_t id);
KOVIRA_EXPORT int32_t KoviraOrderWindowReady(int64_t id, int32_t ready);
KOVIRA_EXPORT void KoviraSetWindowCallback(kovira::OrderWindowCallback callback);
KOVIRA_EXPORT void* KoviraWindowHandle(int64_t id);
}

namespace kovira {

// The registry the exports reach: C functions have no other way to find it.
// Set by the host for the main window's lifetime; null answers 0 and null.
void setExportedRegistry(OrderWindowRegistry* registry);

}  // namespace kovira
