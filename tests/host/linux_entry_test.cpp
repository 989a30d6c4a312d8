/*
 * Exercises the Linux single-instance pieces inside a temporary directory. The instance lock is
 * checked through LinuxEntryPlatform and probeInstanceLock. A second launch reaches a listening
 * InstanceActivationServer over its socket. Popup variables are read from the process environment.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <future>
#include <thread>

#include "host/linux/instance_channel.h"
#include "host/linux/linux_entry_platform.h"
#include "support/run_loop.h"

namespace kovira {
namespace {

using zuna::test::runUntil;

TEST(LinuxEntryTest, TheInstanceLockIsExclusiveAndReleasedWithTheProcess) {
    QTemporaryDir dir;
    EXPECT_EQ(probeInstanceLock(dir.path()), InstanceState::notRunning);
    auto first = std::make_unique<LinuxEntryPlatform>(std::vector<std::string>{"kovira"}, nullptr,
                                                      dir.path());
    LinuxEntryPlatform second({"kovira"}, nullptr, dir.path());
    EXPECT_EQ(first->createInstanceLock(), EntryPlatform::LockResult::created);
    // A second platform on the same directory cannot take a lock that is already held.
    EXPECT_EQ(second.createInstanceLock(), EntryPlatform::LockResult::alreadyExisted);
    EXPECT_EQ(probeInstanceLock(dir.path()), InstanceState::running);
    // Destroying the first platform releases its lock, so the probe sees it free and the second
    // platform can now create it.
    first.reset();
    EXPECT_EQ(probeInstanceLock(dir.path()), InstanceState::notRunning);
    EXPECT_EQ(second.createInstanceLock(), EntryPlatform::LockResult::created);
}

TEST(LinuxEntryTest, ASecondLaunchRaisesTheRunningWindow) {
    QTemporaryDir dir;
    LinuxEntryPlatform platform({"kovira"}, nullptr, dir.path());
    // With no server listening, both finding and activating fail.
    EXPECT_FALSE(platform.findRunningInstance());
    EXPECT_FALSE(platform.activateRunningInstance());

    int raised = 0;
    InstanceActivationServer server(dir.path(), [&] { ++raised; });
    ASSERT_TRUE(server.listen());
    // The second launch blocks on its socket; the first instance answers from its loop.
    auto second = std::async(std::launch::async, [&] {
        return std::pair(platform.findRunningInstance(), platform.activateRunningInstance());
    });
    // A zero wait only polls the future, so runUntil keeps turning this thread's loop, where the
    // server must answer.
    ASSERT_TRUE(runUntil([&] {
        return second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }));
    EXPECT_EQ(second.get(), std::pair(true, true));
    // One raise for the pair of calls: finding the instance does not trigger the server's
    // callback, only activating does.
    EXPECT_EQ(raised, 1);
}

TEST(LinuxEntryTest, PopupVariablesComeFromTheEnvironment) {
    QTemporaryDir dir;
    LinuxEntryPlatform platform({"kovira"}, nullptr, dir.path());
    qputenv("KOVIRA_ORDER_POPUP", "sale:new");
    qunsetenv("KOVIRA_ORDER_RETURN");
    // kOrderPopupVariable is read from KOVIRA_ORDER_POPUP.
    EXPECT_EQ(platform.environment(kOrderPopupVariable).value, "sale:new");
    EXPECT_EQ(platform.environment(kOrderReturnVariable).state, EnvironmentValue::State::absent);
    // Unset again so later tests in the process do not inherit it.
    qunsetenv("KOVIRA_ORDER_POPUP");
}

}  // namespace
}  // namespace kovira
