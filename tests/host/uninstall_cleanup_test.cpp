#include "host/core/uninstall_cleanup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kovira {
namespace {

// Vendor prefix used by every scripted case.
constexpr const char* kVendor = "com.example.";

// A target belongs to the product if it starts with the prefix followed by trusted-session,
// offline-device or terminal-revocation, optionally after one "name@" part. Other kinds, a second
// @ part, different case or a prefix further in do not count.
TEST(UninstallCleanupTest, WhichCredentialsBelongToTheProduct) {
    struct Case {
        const char* target;
        bool product;
    };
    const Case cases[] = {
        {"com.example.trusted-session.till-3", true},
        {"com.example.offline-device.abc", true},
        {"com.example.terminal-revocation.x", true},
        {"device-key@com.example.offline-device.42", true},
        {"credential@com.example.trusted-session.a", true},
        {"anchor@com.example.terminal-revocation.b", true},
        {"backup:com.example.trusted-session.a", false},  // the prefix is not at the start
        {"device-key@other.offline-device.42", false},
        {"Com.example.trusted-session.a", false},  // case-sensitive
        {"com.example.settings.a", false},
        {"device-key@credential@com.example.trusted-session.a", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isProductCredential(c.target, kVendor), c.product) << c.target;
}

// Stands in for the operating system's credential store, instance lock and folder.
class ScriptedCleanup : public CleanupPlatform {
public:
    std::set<std::string> credentials;
    int instanceRunsForProbes = 0;
    bool listingFails = false;
    std::set<std::string> undeletable;
    int folderFailsForPasses = 0;

    int probes = 0, sleeps = 0, folderDeletions = 0;

    InstanceProbe probeInstance() override {
        // The first instanceRunsForProbes probes report running; later ones report not running.
        return ++probes <= instanceRunsForProbes ? InstanceProbe::running : InstanceProbe::notRunning;
    }
    std::optional<std::vector<std::string>> credentialTargets() override {
        if (listingFails) return std::nullopt;
        return std::vector<std::string>(credentials.begin(), credentials.end());
    }
    DeleteResult deleteCredential(const std::string& target) override {
        if (undeletable.count(target)) return DeleteResult::failed;
        return credentials.erase(target) ? DeleteResult::deleted : DeleteResult::notFound;
    }
    // The first folderFailsForPasses calls fail, and every call after them succeeds.
    bool deleteProductFolder() override { return ++folderDeletions > folderFailsForPasses; }
    void sleep(std::chrono::milliseconds) override { ++sleeps; }
};

// Only the prefix is given; the limit of 120 and the pause between passes come from
// CleanupSettings' defaults.
const CleanupSettings kSettings{kVendor};

TEST(UninstallCleanupTest, NothingToDoTakesTwoCleanPasses) {
    ScriptedCleanup platform;
    EXPECT_TRUE(runUninstallCleanup(platform, kSettings));
    // Two clean passes in a row are needed, with a single sleep between them.
    EXPECT_EQ(platform.folderDeletions, 2);
    EXPECT_EQ(platform.sleeps, 1);  // about 250 ms
}

TEST(UninstallCleanupTest, DeletesOnlyTheProductsCredentials) {
    ScriptedCleanup platform;
    platform.credentials = {"device-key@com.example.offline-device.1", "com.example.trusted-session.2",
                            "mail.example.org"};
    EXPECT_TRUE(runUninstallCleanup(platform, kSettings));
    EXPECT_EQ(platform.credentials, std::set<std::string>{"mail.example.org"});
}

TEST(UninstallCleanupTest, WaitsForTheRunningProduct) {
    ScriptedCleanup platform;
    platform.instanceRunsForProbes = 5;
    EXPECT_TRUE(runUninstallCleanup(platform, kSettings));

    ScriptedCleanup stillRunning;
    stillRunning.instanceRunsForProbes = 1000;
    // After 120 probes that all report running, cleanup gives up without touching the folder.
    EXPECT_FALSE(runUninstallCleanup(stillRunning, kSettings));
    EXPECT_EQ(stillRunning.probes, 120);
    EXPECT_EQ(stillRunning.folderDeletions, 0);
}

TEST(UninstallCleanupTest, AnUncleanPassRestartsTheCountOfCleanOnes) {
    ScriptedCleanup platform;
    platform.folderFailsForPasses = 3;  // a file in use for a while
    EXPECT_TRUE(runUninstallCleanup(platform, kSettings));
    // Three failed passes, then two clean ones: 3 + 2 = 5 folder deletions.
    EXPECT_EQ(platform.folderDeletions, 5);
}

TEST(UninstallCleanupTest, WhatNeverCleansUpFails) {
    struct Case {
        const char* what;
        void (*setup)(ScriptedCleanup&);
    };
    const Case cases[] = {
        {"listing fails", [](ScriptedCleanup& p) { p.listingFails = true; }},
        {"a credential cannot be deleted",
         [](ScriptedCleanup& p) {
             p.credentials = {"com.example.trusted-session.x"};
             p.undeletable = p.credentials;
         }},
        {"the folder cannot be deleted", [](ScriptedCleanup& p) { p.folderFailsForPasses = 1000; }},
    };
    for (const auto& c : cases) {
        ScriptedCleanup platform;
        c.setup(platform);
        EXPECT_FALSE(runUninstallCleanup(platform, kSettings)) << c.what;
        // A case that never cleans up uses up all 120 sleeps before failing.
        EXPECT_EQ(platform.sleeps, 120) << c.what;
    }
}

}  // namespace
}  // namespace kovira
