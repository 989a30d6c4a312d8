#pragma once

#include <string>
#include <vector>

namespace kovira {

// What deleting a folder tree needs from the file system. Links (symbolic
// links, junctions) are reported as such and never followed.
class DeletionFileSystem {
public:
    enum class Status { ok, notFound, failed };
    struct Attributes {
        bool directory = false;
        bool link = false;
        bool readOnly = false;
    };

    virtual ~DeletionFileSystem() = default;
    virtual Status attributes(const std::string& path, Attributes& out) = 0;
    virtual Status clearReadOnly(const std::string& path) = 0;
    virtual Status deleteFile(const std::string& path) = 0;
    // Removes a directory, or a link to one, without looking inside.
    virtual Status removeDirectory(const std::string& path) = 0;
    // The entry names of a directory, without "." and "..".
    virtual Status list(const std::string& directory, std::vector<std::string>& names) = 0;
    virtual std::string join(const std::string& directory, const std::string& name) = 0;
};

// Deletes a folder and everything inside it. The folder itself must be a
// real directory, not a link: a link in its place is refused. Links inside
// are removed, never followed, so what they point to is left untouched.
// Read-only files are made writable first. An already missing folder counts
// as deleted.
bool deleteFolderTree(DeletionFileSystem& fs, const std::string& folder);

}  // namespace kovira
