/*
 * Implements the file operations that tree deletion calls on Windows. Each UTF-8 path is converted
 * to UTF-16, and each system failure is mapped by the last error to notFound or failed. This lets
 * the caller tell a path that is already gone from one that could not be removed.
 */
#include "win32_file_system.h"

#include <windows.h>

#include "wide_text.h"

namespace kovira::win32 {
namespace {

using Status = DeletionFileSystem::Status;

bool isNotFound(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Must run directly after the failing call, before anything else changes the last error.
Status lastStatus() {
    return isNotFound(GetLastError()) ? Status::notFound : Status::failed;
}

Status outcome(BOOL succeeded) {
    return succeeded ? Status::ok : lastStatus();
}

}  // namespace

Status Win32FileSystem::attributes(const std::string& path, Attributes& out) {
    const DWORD attributes = GetFileAttributesW(toWide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return lastStatus();
    out.directory = attributes & FILE_ATTRIBUTE_DIRECTORY;
    // Junctions and symbolic links both carry the reparse-point attribute, so either one counts as
    // a link.
    out.link = attributes & FILE_ATTRIBUTE_REPARSE_POINT;
    out.readOnly = attributes & FILE_ATTRIBUTE_READONLY;
    return Status::ok;
}

Status Win32FileSystem::clearReadOnly(const std::string& path) {
    const std::wstring wide = toWide(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return lastStatus();
    // Only the read-only bit is cleared; the other attributes are written back as they were.
    return outcome(SetFileAttributesW(wide.c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY)));
}

Status Win32FileSystem::deleteFile(const std::string& path) {
    return outcome(DeleteFileW(toWide(path).c_str()));
}

Status Win32FileSystem::removeDirectory(const std::string& path) {
    // On a junction or directory link this removes the link, not its target.
    return outcome(RemoveDirectoryW(toWide(path).c_str()));
}

Status Win32FileSystem::list(const std::string& directory, std::vector<std::string>& names) {
    WIN32_FIND_DATAW entry;
    // The "\*" pattern lists every entry of the directory, including "." and "..", which are
    // skipped below.
    HANDLE find = FindFirstFileW(toWide(directory + "\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE) return lastStatus();
    do {
        const std::wstring_view name = entry.cFileName;
        if (name == L"." || name == L"..") continue;
        // A name that is not valid UTF-16 cannot be addressed again: refuse
        // rather than silently leave it behind.
        auto utf8 = toUtf8(name);
        if (!utf8) {
            FindClose(find);
            return Status::failed;
        }
        // Names are appended to whatever the vector already holds, and a failure part way through
        // can leave some names added.
        names.push_back(std::move(*utf8));
    } while (FindNextFileW(find, &entry));
    const DWORD error = GetLastError();
    FindClose(find);
    // A listing ends with ERROR_NO_MORE_FILES; a not-found error at this point is also taken as a
    // normal result.
    if (error == ERROR_NO_MORE_FILES || isNotFound(error)) return Status::ok;
    return Status::failed;
}

std::string Win32FileSystem::join(const std::string& directory, const std::string& name) {
    return directory + "\\" + name;
}

}  // namespace kovira::win32
