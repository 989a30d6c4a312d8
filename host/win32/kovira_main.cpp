// The Windows host: multiprocessing children, the uninstall clean-up, order
// pop-ups, a second launch or the first instance with its main window.

#include <windows.h>

#include "host/core/process_entry.h"
#include "host/core/uninstall_cleanup.h"
#include "main_window.h"
#include "win32_cleanup_platform.h"
#include "win32_entry_platform.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    kovira::win32::Win32EntryPlatform platform;  // holds the instance mutex until we return
    kovira::EntryActions actions;
    actions.uninstallCleanup = [] {
        kovira::win32::Win32CleanupPlatform cleanup;
        return kovira::runUninstallCleanup(cleanup, kovira::win32::productCleanupSettings());
    };
    actions.runMainWindow = [] { return kovira::win32::runMainWindow(); };
    return kovira::runProcessEntry(platform, actions);
}
