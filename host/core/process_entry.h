#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "order_popup.h"

namespace kovira {

// The system calls the process entry makes before any window exists. Each
// platform implements them; the decisions in between are shared.
class EntryPlatform {
public:
    enum class LockResult { created, alreadyExisted, failed };

    virtual ~EntryPlatform() = default;
    // The command line as split by the system (program path first), or
    // nothing when it cannot be split.
    virtual std::optional<std::vector<std::string>> arguments() = 0;
    // When the embedded interpreter recognises a multiprocessing child in
    // these arguments, runs the interpreter's main and returns its status.
    virtual std::optional<int> runIfMultiprocessingChild(const std::vector<std::string>& args) = 0;
    virtual EnvironmentValue environment(std::string_view name) = 0;
    // A top-level host window titled "Kovira" exists.
    virtual bool findRunningInstance() = 0;
    // Shows (restoring when minimized), raises and flashes the running
    // instance's window; false when there is none.
    virtual bool activateRunningInstance() = 0;
    // Creates the machine-wide instance lock, held until the process ends.
    virtual LockResult createInstanceLock() = 0;
    virtual void sleep(std::chrono::milliseconds duration) = 0;
};

// What the process does once its role is known.
struct EntryActions {
    std::function<bool()> uninstallCleanup;  // true on success
    std::function<int()> runMainWindow;       // the exit code: 0, or 1 when no window
};

inline constexpr std::string_view kUninstallSwitch = "--kovira-uninstall-cleanup";
inline constexpr int kActivationAttempts = 60;
inline constexpr std::chrono::milliseconds kActivationInterval{50};

// The process entry: multiprocessing child, uninstall clean-up, order
// pop-up, second launch or first instance. Returns the exit code.
int runProcessEntry(EntryPlatform& platform, const EntryActions& actions);

}  // namespace kovira
