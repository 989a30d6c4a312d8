/*
 * Answers the StoragePaths control's method calls with folder paths from the WellKnownFolders it
 * is given. init registers one handler per method name, and dispose drops them. A folder the
 * platform lacks, and each of the four folders listed as Android's and iOS's, answers nil.
 */
#include "services/paths/storage_paths_service.h"

#include <QDir>

namespace zuna {
namespace {

Value pathValue(const std::optional<std::string>& path) {
    return path ? Value(*path) : Value();
}

}  // namespace

StoragePathsService::StoragePathsService(ControlPtr control,
                                         std::shared_ptr<const WellKnownFolders> folders)
    : ZunaService(std::move(control)), folders_(std::move(folders)) {}

void StoragePathsService::init() {
    using M = MethodListener;
    using F = WellKnownFolders::Folder;
    // The handlers capture the shared pointer, not this, so the folders stay alive as long as the
    // listener holds the handlers.
    const auto folders = folders_;
    const auto answer = [folders](F which) {
        return M::now([folders, which](const Value&) { return pathValue(folders->folder(which)); });
    };
    const auto none = M::now([](const Value&) { return Value(); });
    M::Methods methods = {
        {"get_application_cache_directory", answer(F::ApplicationCache)},
        {"get_application_documents_directory", answer(F::Documents)},
        {"get_application_support_directory", answer(F::ApplicationSupport)},
        {"get_downloads_directory", answer(F::Downloads)},
        {"get_temporary_directory", answer(F::Temporary)},
        // The file that receives the Python program's output.
        {"get_console_log_filename", M::now([folders](const Value&) {
             // With no cache folder there is no log file: the answer is nil rather than a path
             // relative to the working folder. A cache of "/home/u/.cache/app" gives
             // "/home/u/.cache/app/console.log".
             const auto cache = folders->folder(F::ApplicationCache);
             if (!cache) return Value();
             return Value(
                 QDir(QString::fromStdString(*cache)).filePath("console.log").toStdString());
         })},
        // Android's and iOS's folders.
        {"get_external_cache_directories", none},
        {"get_external_storage_directories", none},
        {"get_external_storage_directory", none},
        {"get_library_directory", none},
    };
    methods_.emplace(
        control(), std::move(methods),
        M::Options{.unknown = "Unknown StoragePaths method: ", .logAs = "StoragePaths"});
}

void StoragePathsService::dispose() {
    methods_.reset();
}

}  // namespace zuna
