/*
 * Gives the uninstall clean-up its Windows operations. The instance probe opens the named mutex
 * that a running entry holds, credentials go through CredentialStore, and the product folder is
 * deleted as a tree through Win32FileSystem.
 */
#include "win32_cleanup_platform.h"

#include <windows.h>
// (first: the other system headers build on it)
#include <knownfolders.h>
#include <shlobj.h>

#include "wide_text.h"
#include "win32_entry_platform.h"
#include "win32_file_system.h"

namespace kovira::win32 {
namespace {

std::optional<std::string> productFolder() {
    PWSTR localAppData = nullptr;
    if (FAILED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &localAppData))) {
        // The system asks for the buffer to be freed even when the call fails.
        CoTaskMemFree(localAppData);
        return std::nullopt;
    }
    // A path that is not valid UTF-16 becomes nothing, so no folder is deleted.
    auto folder = toUtf8(std::wstring(localAppData) + L"\\Kovira");
    CoTaskMemFree(localAppData);
    return folder;
}

}  // namespace

CleanupPlatform::InstanceProbe Win32CleanupPlatform::probeInstance() {
    HANDLE mutex = OpenMutexW(SYNCHRONIZE, FALSE, kInstanceMutexName);
    if (mutex) {
        CloseHandle(mutex);
        return InstanceProbe::running;
    }
    // Only a missing mutex proves that no instance is running; any other error, such as denied
    // access, leaves the answer unknown.
    return GetLastError() == ERROR_FILE_NOT_FOUND ? InstanceProbe::notRunning
                                                  : InstanceProbe::unknown;
}

std::optional<std::vector<std::string>> Win32CleanupPlatform::credentialTargets() {
    return credentials_.targets();
}

CleanupPlatform::DeleteResult Win32CleanupPlatform::deleteCredential(const std::string& target) {
    return credentials_.removeGeneric(target);
}

bool Win32CleanupPlatform::deleteProductFolder() {
    const auto folder = productFolder();
    if (!folder) return false;
    Win32FileSystem files;
    return deleteFolderTree(files, *folder);
}

void Win32CleanupPlatform::sleep(std::chrono::milliseconds duration) {
    Sleep(DWORD(duration.count()));
}

CleanupSettings productCleanupSettings() {
    return CleanupSettings{KOVIRA_CREDENTIAL_VENDOR_PREFIX};
}

}  // namespace kovira::win32
