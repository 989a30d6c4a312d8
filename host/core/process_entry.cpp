#include "process_entry.h"

namespace kovira {
namespace {

// A second launch raises the running window, waiting up to 60 × 50 ms for it
// to appear (the first instance may hold the lock before its window exists).
int activateAndLeave(EntryPlatform& platform) {
    for (int attempt = 0; attempt < kActivationAttempts; ++attempt) {
        if (platform.activateRunningInstance()) break;
        platform.sleep(kActivationInterval);
    }
    return 0;
}

}  // namespace

int runProcessEntry(EntryPlatform& platform, const EntryActions& actions) {
    const auto args = platform.arguments();
    if (args) {
        if (auto status = platform.runIfMultiprocessingChild(*args)) return *status;
        // Exactly the switch, nothing more: any other spelling or argument
        // count reaches the application as an ordinary argument.
        if (args->size() == 2 && (*args)[1] == kUninstallSwitch) {
            return actions.uninstallCleanup() ? 0 : 4;
        }
    }

    const bool popup = isOrderPopup(platform.environment(kOrderPopupVariable),
                                    platform.environment(kOrderReturnVariable));
    if (!popup) {
        if (platform.findRunningInstance()) return activateAndLeave(platform);
        if (platform.createInstanceLock() != EntryPlatform::LockResult::created) {
            return activateAndLeave(platform);
        }
    }
    return actions.runMainWindow();
}

}  // namespace kovira
