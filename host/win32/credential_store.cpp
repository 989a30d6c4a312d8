/*
 * Lists and deletes the current user's Windows credentials by target name, turning wide target
 * names into UTF-8 and mapping the system's outcomes onto the clean-up results.
 */
#include "credential_store.h"

#include <windows.h>
// (first: the other system headers build on it)
#include <wincred.h>

#include "wide_text.h"

namespace kovira::win32 {

std::optional<std::vector<std::string>> CredentialStore::targets() {
    DWORD count = 0;
    PCREDENTIALW* credentials = nullptr;
    // A null filter with flags 0 enumerates every credential of the user.
    if (!CredEnumerateW(nullptr, 0, &count, &credentials)) {
        // ERROR_NOT_FOUND means the user has no credentials, which is an empty list rather than a
        // failure.
        if (GetLastError() == ERROR_NOT_FOUND) return std::vector<std::string>();
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (DWORD i = 0; i < count; ++i) {
        if (!credentials[i]->TargetName) continue;
        // A name that is not valid UTF-16 cannot be a product name.
        if (auto name = toUtf8(credentials[i]->TargetName)) names.push_back(std::move(*name));
    }
    // The array from CredEnumerateW is released only on the success path, because the failure
    // returns hold none.
    CredFree(credentials);
    return names;
}

CleanupPlatform::DeleteResult CredentialStore::removeGeneric(const std::string& target) {
    if (CredDeleteW(toWide(target).c_str(), CRED_TYPE_GENERIC, 0)) {
        return CleanupPlatform::DeleteResult::deleted;
    }
    // Only "no such credential" counts as notFound; any other error is a failure.
    return GetLastError() == ERROR_NOT_FOUND ? CleanupPlatform::DeleteResult::notFound
                                             : CleanupPlatform::DeleteResult::failed;
}

}  // namespace kovira::win32
