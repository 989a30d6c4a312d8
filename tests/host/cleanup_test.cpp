// The uninstall clean-up on Linux against a real Secret Service (a private
// keyring daemon, see with_keyring.sh) and real folders.
#include <gtest/gtest.h>
#include <libsecret/secret.h>

#include <QDir>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "host/linux/linux_cleanup_platform.h"
#include "host/linux/linux_entry_platform.h"

namespace kovira {
namespace {

namespace fs = std::filesystem;

// Builds the schema for test items; SECRET_SCHEMA_DONT_MATCH_NAME lets lookups match on the
// attributes alone, whatever schema name an item was stored under. The zero-initialised third
// attribute entry ends the attribute list.
SecretSchema schema() {
    SecretSchema s{};
    s.name = "org.kovira.Test";
    s.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
    s.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
    s.attributes[1] = {"username", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return s;
}

// Stores an item in the session collection of the private keyring. ASSERT_EQ only returns from
// this helper, so the calling test goes on after a failed store. error->message is read only when
// the assertion fails.
void store(const char* service, const char* user) {
    GError* error = nullptr;
    const SecretSchema kSchema = schema();
    secret_password_store_sync(&kSchema, SECRET_COLLECTION_SESSION, "test", "secret", nullptr,
                               &error, "service", service, "username", user, nullptr);
    ASSERT_EQ(error, nullptr) << error->message;
}

class CleanupTest : public testing::Test {
protected:
    void SetUp() override {
        // The product folder is expected at XDG_DATA_HOME/Kovira, which the first test checks
        // against productFolder(). The file under cache gives the deletion something nested to
        // remove.
        folder = QDir(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"))).filePath("Kovira");
        fs::create_directories(fs::path(folder.toStdString()) / "cache");
        std::ofstream(fs::path(folder.toStdString()) / "cache" / "till.db") << "data";
    }
    void TearDown() override { fs::remove_all(folder.toStdString()); }

    // Reads back what the keyring still holds. An empty optional becomes the sentinel
    // "<unreachable>", so an unreadable keyring fails the comparison visibly.
    std::vector<std::string> remaining() {
        SecretServiceCredentials credentials;
        return credentials.targets().value_or(std::vector<std::string>{"<unreachable>"});
    }

    // Directory for the instance lock, shared by the entry platform and the cleanup platform.
    QTemporaryDir instance;
    QString folder;
    // Uses the product's own vendor prefix, 120 and a 1 ms pause, so any waiting costs little real
    // time.
    CleanupSettings settings{productCleanupSettings().vendorPrefix, 120, std::chrono::milliseconds(1)};
};

TEST_F(CleanupTest, RemovesTheProductsCredentialsAndFolderOnly) {
    EXPECT_EQ(productFolder(), folder);
    // The two items whose service starts with the product prefix should go; the "backup:" item has
    // the prefix inside it, not at the start, so it stays.
    store("com.kovira.trusted-session.till-1", "");
    store("com.kovira.offline-device.42", "device-key");
    store("mail.example.org", "cashier");
    store("backup:com.kovira.trusted-session.x", "");
    LinuxCleanupPlatform platform(instance.path(), productFolder());
    EXPECT_TRUE(runUninstallCleanup(platform, settings));
    EXPECT_FALSE(fs::exists(folder.toStdString()));
    auto left = remaining();
    // Sorted so the check does not depend on the order in which the keyring lists items.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"backup:com.kovira.trusted-session.x",
                                              "cashier@mail.example.org", "mail.example.org"}));
}

// The lock held by `running` in the same instance directory makes cleanup see the product as
// running. With 5 as the limit it gives up, and the folder must survive.
TEST_F(CleanupTest, WaitsWhileTheProductRuns) {
    LinuxEntryPlatform running({"kovira"}, nullptr, instance.path());
    ASSERT_EQ(running.createInstanceLock(), EntryPlatform::LockResult::created);
    LinuxCleanupPlatform platform(instance.path(), folder);
    EXPECT_FALSE(runUninstallCleanup(platform, {"com.kovira.", 5, std::chrono::milliseconds(1)}));
    EXPECT_TRUE(fs::exists(folder.toStdString()));
}

TEST_F(CleanupTest, AProductFolderThatIsALinkFails) {
    QTemporaryDir elsewhere;
    fs::remove_all(folder.toStdString());
    // The product folder is replaced by a link to another directory. Cleanup must fail and leave
    // the link's target in place.
    fs::create_directory_symlink(elsewhere.path().toStdString(), folder.toStdString());
    LinuxCleanupPlatform platform(instance.path(), folder);
    EXPECT_FALSE(runUninstallCleanup(platform, {"com.kovira.", 3, std::chrono::milliseconds(1)}));
    EXPECT_TRUE(fs::exists(elsewhere.path().toStdString()));
}

}  // namespace
}  // namespace kovira
