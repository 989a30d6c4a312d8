/*
 * Supplies the Linux side of the uninstall clean-up: whether the instance lock is held, listing
 * and removing Secret Service credentials, deleting the product folder tree, and blocking sleeps
 * between attempts.
 */
#include "linux_cleanup_platform.h"

#include <QDir>
#include <thread>

#include "linux_entry_platform.h"
#include "posix_file_system.h"

namespace kovira {

LinuxCleanupPlatform::LinuxCleanupPlatform(QString instanceDirectory, QString productFolder)
    : instanceDirectory_(std::move(instanceDirectory)), productFolder_(std::move(productFolder)) {}

CleanupPlatform::InstanceProbe LinuxCleanupPlatform::probeInstance() {
    // Maps the lock probe onto the clean-up's states; unknown comes from an open or lock error
    // that is neither a missing file nor a held lock.
    switch (probeInstanceLock(instanceDirectory_)) {
        case InstanceState::running:
            return InstanceProbe::running;
        case InstanceState::notRunning:
            return InstanceProbe::notRunning;
        case InstanceState::unknown:
            break;
    }
    return InstanceProbe::unknown;
}

std::optional<std::vector<std::string>> LinuxCleanupPlatform::credentialTargets() {
    return credentials_.targets();
}

CleanupPlatform::DeleteResult LinuxCleanupPlatform::deleteCredential(const std::string& target) {
    return credentials_.remove(target);
}

bool LinuxCleanupPlatform::deleteProductFolder() {
    PosixFileSystem files;
    return deleteFolderTree(files, productFolder_.toStdString());
}

void LinuxCleanupPlatform::sleep(std::chrono::milliseconds duration) {
    std::this_thread::sleep_for(duration);
}

CleanupSettings productCleanupSettings() { return CleanupSettings{KOVIRA_CREDENTIAL_VENDOR_PREFIX}; }

QString productFolder() {
    // An unset or empty XDG_DATA_HOME falls back to ~/.local/share, giving ~/.local/share/Kovira.
    QString data = QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"));
    if (data.isEmpty()) data = QDir::home().filePath(".local/share");
    return QDir(data).filePath("Kovira");
}

}  // namespace kovira
