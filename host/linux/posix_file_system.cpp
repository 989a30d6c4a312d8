/*
 * Implements the deletion file system with POSIX calls, using lstat so that symbolic links are
 * reported and removed as links rather than followed. ENOENT and ENOTDIR map to notFound, and
 * every other error maps to failed.
 */
#include "posix_file_system.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace kovira {
namespace {

DeletionFileSystem::Status fromErrno() {
    return errno == ENOENT || errno == ENOTDIR ? DeletionFileSystem::Status::notFound
                                               : DeletionFileSystem::Status::failed;
}

DeletionFileSystem::Status check(int result) {
    return result == 0 ? DeletionFileSystem::Status::ok : fromErrno();
}

}  // namespace

DeletionFileSystem::Status PosixFileSystem::attributes(const std::string& path, Attributes& out) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return fromErrno();
    out.link = S_ISLNK(st.st_mode);
    out.directory = S_ISDIR(st.st_mode);
    // A link is never read-only; any other entry is read-only when the owner write bit is missing.
    out.readOnly = !out.link && !(st.st_mode & S_IWUSR);
    return Status::ok;
}

DeletionFileSystem::Status PosixFileSystem::clearReadOnly(const std::string& path) {
    struct stat st {};
    if (lstat(path.c_str(), &st) != 0) return fromErrno();
    // Keeps all permission bits, including setuid, setgid and sticky, and adds only owner write;
    // for example, 0555 becomes 0755.
    return check(chmod(path.c_str(), (st.st_mode & 07777) | S_IWUSR));
}

DeletionFileSystem::Status PosixFileSystem::deleteFile(const std::string& path) {
    return check(unlink(path.c_str()));
}

DeletionFileSystem::Status PosixFileSystem::removeDirectory(const std::string& path) {
    struct stat st {};
    // A link, even one to a directory, is unlinked, because rmdir would fail on it.
    if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return check(unlink(path.c_str()));
    return check(rmdir(path.c_str()));
}

DeletionFileSystem::Status PosixFileSystem::list(const std::string& directory,
                                                 std::vector<std::string>& names) {
    std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(directory.c_str()), closedir);
    if (!dir) return fromErrno();
    // Cleared so that when readdir returns null, the end of the listing (errno still 0) can be
    // told apart from an error.
    errno = 0;
    while (const dirent* entry = readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    return errno == 0 ? Status::ok : Status::failed;
}

std::string PosixFileSystem::join(const std::string& directory, const std::string& name) {
    // Avoids a doubled separator: "a/" with "b" and "a" with "b" both give "a/b".
    return directory.ends_with('/') ? directory + name : directory + "/" + name;
}

}  // namespace kovira
