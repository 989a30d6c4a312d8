/*
 * Exports that forward each call to the registry of the process-wide order-window host and return
 * its answer unchanged.
 */
#include "exports.h"

#include "order_window_host.h"

using kovira::win32::processOrderWindows;

int32_t KoviraOpenOrderWindow(int64_t id) {
    return processOrderWindows().registry().openOrderWindow(id);
}

int32_t KoviraPresentOrderWindow(int64_t id) {
    return processOrderWindows().registry().presentOrderWindow(id);
}

int32_t KoviraFocusOrderWindow(int64_t id) {
    return processOrderWindows().registry().focusOrderWindow(id);
}

int32_t KoviraOrderWindowReady(int64_t id, int32_t ready) {
    return processOrderWindows().registry().orderWindowReady(id, ready);
}

void KoviraSetWindowCallback(KoviraWindowCallback callback) {
    processOrderWindows().registry().setWindowCallback(callback);
}

// The registry stores handles as its own WindowHandle type, so the handle is cast back to HWND for
// the caller.
HWND KoviraWindowHandle(int64_t id) {
    return reinterpret_cast<HWND>(processOrderWindows().registry().windowHandle(id));
}
