// The "StoragePaths" service over the XDG folders.

#include <QDir>
#include <QTemporaryDir>

#include "service_fixture.h"
#include "services/paths/qt_well_known_folders.h"
#include "services/paths/storage_paths_service.h"
#include "support/log_capture.h"

namespace zuna::test {
namespace {

// Fixture that points XDG_CACHE_HOME into its own temporary folder before the service is created,
// keeps the previous value in saved and puts it back in TearDown.
class StoragePathsTest : public ServiceFixture {
protected:
    void SetUp() override {
        saved = qgetenv("XDG_CACHE_HOME");
        // Set before the service is made and initialised, so the cache folder the service reports
        // lies under this test's temporary folder; the prefix check in the test relies on it.
        qputenv("XDG_CACHE_HOME", folder.filePath("cache").toUtf8());
        control = makeControl("StoragePaths");
        service =
            std::make_unique<StoragePathsService>(control, std::make_shared<QtWellKnownFolders>());
        service->init();
    }
    void TearDown() override {
        // The service is disposed first, and only then is the variable set back to the value read
        // in SetUp.
        service->dispose();
        qputenv("XDG_CACHE_HOME", saved);
    }

    QTemporaryDir folder;
    QByteArray saved;
    ControlPtr control;
    std::unique_ptr<StoragePathsService> service;
};

TEST_F(StoragePathsTest, FoldersFollowTheXdgConventions) {
    LogCapture log;
    const Value cache = call(control, "get_application_cache_directory");
    ASSERT_TRUE(cache.isText());
    // Only the prefix is checked, so the service may add folders below cache; the console log must
    // then sit directly inside whatever folder it reported.
    EXPECT_TRUE(cache.text().starts_with(folder.filePath("cache").toStdString())) << cache.text();
    EXPECT_EQ(call(control, "get_console_log_filename"),
              Value(std::string(cache.text()) + "/console.log"));
    // Every call is logged as the control type, the method and its arguments, with nil arguments
    // written as null.
    EXPECT_TRUE(log.hasLine("StoragePaths.get_console_log_filename(null)"));
    for (const char* method :
         {"get_application_documents_directory", "get_application_support_directory",
          "get_downloads_directory", "get_temporary_directory"}) {
        const Value path = call(control, method);
        ASSERT_TRUE(path.isText()) << method;
        EXPECT_TRUE(QDir::isAbsolutePath(
            QString::fromUtf8(path.text().data(), qsizetype(path.text().size()))))
            << method;
    }
    // These four answer nil rather than a path or an error.
    for (const char* method : {"get_external_cache_directories", "get_external_storage_directories",
                               "get_external_storage_directory", "get_library_directory"}) {
        EXPECT_TRUE(call(control, method).isNil()) << method;
    }
    // An unknown name comes back as a failed call, so PendingCall::result turns the service's
    // message into an "error: " text.
    EXPECT_EQ(call(control, "get_home"), Value("error: Unknown StoragePaths method: get_home"));
}

}  // namespace
}  // namespace zuna::test
