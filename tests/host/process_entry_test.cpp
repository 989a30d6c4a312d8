/*
 * Tests runProcessEntry against ScriptedEntry, which fakes the operating system and counts sleeps,
 * activations and lock creations. run() passes two callbacks, cleanup and open-window, and records
 * which of them ran. A multiprocessing child returns its own status before anything else is tried.
 * The other cases cover the exact uninstall switch, a valid order popup that skips the
 * single-instance rule, and the path of finding, locking, activating and polling.
 */
#include "host/core/process_entry.h"

#include <gtest/gtest.h>

namespace kovira {
namespace {

// Stands in for the operating system and records what the entry asked of it.
class ScriptedEntry : public EntryPlatform {
public:
    std::optional<std::vector<std::string>> args = std::vector<std::string>{"kovira"};
    std::optional<int> childStatus;
    std::string popup, returnId;
    bool windowExists = false;
    // -1 means the window never shows up. Otherwise activation succeeds once this many sleeps have
    // passed.
    int windowAppearsAfterSleeps = -1;  // the running instance's window shows up late
    LockResult lock = LockResult::created;

    int sleeps = 0, activations = 0, lockCreations = 0;

    std::optional<std::vector<std::string>> arguments() override { return args; }
    std::optional<int> runIfMultiprocessingChild(const std::vector<std::string>&) override {
        return childStatus;
    }
    EnvironmentValue environment(std::string_view name) override {
        // Any name other than the popup variable reads returnId; an empty string is reported as
        // missing.
        const std::string& v = name == kOrderPopupVariable ? popup : returnId;
        return v.empty() ? EnvironmentValue::missing() : EnvironmentValue::of(v);
    }
    bool findRunningInstance() override { return windowExists; }
    bool activateRunningInstance() override {
        const bool found = windowExists || (windowAppearsAfterSleeps >= 0 && sleeps >= windowAppearsAfterSleeps);
        if (found) ++activations;
        return found;
    }
    LockResult createInstanceLock() override {
        ++lockCreations;
        return lock;
    }
    void sleep(std::chrono::milliseconds) override { ++sleeps; }
};

struct Outcome {
    int exitCode = -1;
    bool cleanedUp = false;
    bool windowOpened = false;
};

// Callbacks are in the order cleanup, then window. The window callback gives exit code 0, and
// cleanupSucceeds chooses the cleanup's result.
Outcome run(ScriptedEntry& entry, bool cleanupSucceeds = true) {
    Outcome o;
    o.exitCode = runProcessEntry(entry, {[&] {
                                             o.cleanedUp = true;
                                             return cleanupSucceeds;
                                         },
                                         [&] {
                                             o.windowOpened = true;
                                             return 0;
                                         }});
    return o;
}

TEST(ProcessEntryTest, FirstInstanceTakesTheLockAndOpensTheWindow) {
    ScriptedEntry entry;
    const Outcome o = run(entry);
    EXPECT_TRUE(o.windowOpened);
    EXPECT_EQ(entry.lockCreations, 1);
    EXPECT_EQ(o.exitCode, 0);
}

TEST(ProcessEntryTest, MultiprocessingChildRunsTheInterpreterOnly) {
    ScriptedEntry entry;
    entry.childStatus = 7;
    entry.windowExists = true;
    const Outcome o = run(entry);
    // The child's status 7 is passed through; neither a lock nor an activation is tried, even with
    // a window present.
    EXPECT_EQ(o.exitCode, 7);
    EXPECT_FALSE(o.windowOpened);
    EXPECT_EQ(entry.lockCreations + entry.activations, 0);
}

TEST(ProcessEntryTest, UninstallSwitchOnlyWhenAloneAndExact) {
    struct Case {
        std::vector<std::string> args;
        bool cleanup;
    };
    const Case cases[] = {
        {{"kovira", "--kovira-uninstall-cleanup"}, true},
        {{"kovira", "--kovira-uninstall-cleanup", "more"}, false},
        {{"kovira", "--Kovira-Uninstall-Cleanup"}, false},
        {{"kovira"}, false},
    };
    for (const auto& c : cases) {
        ScriptedEntry entry;
        entry.args = c.args;
        const Outcome o = run(entry);
        // The argument count is printed to tell the cases apart.
        EXPECT_EQ(o.cleanedUp, c.cleanup) << c.args.size();
        EXPECT_EQ(o.windowOpened, !c.cleanup) << c.args.size();
    }
    ScriptedEntry failing;
    failing.args = std::vector<std::string>{"kovira", "--kovira-uninstall-cleanup"};
    // A failed cleanup exits with 4.
    EXPECT_EQ(run(failing, false).exitCode, 4);
}

// A found instance is activated at once, so no lock is taken.
TEST(ProcessEntryTest, SecondLaunchActivatesTheFirstWithoutALock) {
    ScriptedEntry entry;
    entry.windowExists = true;
    const Outcome o = run(entry);
    EXPECT_EQ(o.exitCode, 0);
    EXPECT_FALSE(o.windowOpened);
    EXPECT_EQ(entry.lockCreations, 0);
    EXPECT_EQ(entry.activations, 1);
}

TEST(ProcessEntryTest, LockHeldButNoWindowYetPollsThenLeaves) {
    ScriptedEntry entry;
    entry.lock = EntryPlatform::LockResult::alreadyExisted;
    EXPECT_EQ(run(entry).exitCode, 0);
    // The lock is held but no window ever appears, so the entry sleeps kActivationAttempts times
    // and then exits 0.
    EXPECT_EQ(entry.sleeps, kActivationAttempts);

    ScriptedEntry late;
    late.lock = EntryPlatform::LockResult::failed;  // treated like a running instance
    late.windowAppearsAfterSleeps = 10;
    const Outcome o = run(late);
    EXPECT_FALSE(o.windowOpened);
    EXPECT_EQ(late.activations, 1);
    // The window appears after 10 sleeps, so one activation happens after exactly 10 sleeps.
    EXPECT_EQ(late.sleeps, 10);
}

TEST(ProcessEntryTest, OrderPopupBypassesTheSingleInstanceRule) {
    ScriptedEntry entry;
    entry.popup = "sale:new";
    entry.windowExists = true;
    const Outcome o = run(entry);
    EXPECT_TRUE(o.windowOpened);
    EXPECT_EQ(entry.lockCreations, 0);

    // "sale:NEW" is not a popup, so the single-instance rule applies and the running window is
    // activated instead.
    ScriptedEntry malformed;
    malformed.popup = "sale:NEW";
    malformed.windowExists = true;
    EXPECT_FALSE(run(malformed).windowOpened);
}

}  // namespace
}  // namespace kovira
