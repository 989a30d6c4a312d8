#pragma once

// The functions the host executable exports for the Python program (C
// linkage, no name decoration). The four commands return 1 when the command
// was queued and the main window woken, else 0; they may be called from any
// thread and only queue.

#include <windows.h>

#include <cstdint>

extern "C" {

using KoviraWindowCallback = void (*)(uint32_t event, int64_t id, int64_t value);

__declspec(dllexport) int32_t KoviraOpenOrderWindow(int64_t id);
__declspec(dllexport) int32_t KoviraPresentOrderWindow(int64_t id);
__declspec(dllexport) int32_t KoviraFocusOrderWindow(int64_t id);
__declspec(dllexport) int32_t KoviraOrderWindowReady(int64_t id, int32_t ready);
__declspec(dllexport) void KoviraSetWindowCallback(KoviraWindowCallback callback);
__declspec(dllexport) HWND KoviraWindowHandle(int64_t id);
}
