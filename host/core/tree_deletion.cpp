/*
 * Deletes a folder tree depth first. deleteEntry reads each entry's attributes, deletes files and
 * removes links without entering them. It recurses into real directories before removing them.
 * deleteFolderTree then confirms that the folder no longer exists.
 */
#include "tree_deletion.h"

namespace kovira {
namespace {

using Status = DeletionFileSystem::Status;

bool goneOrOk(Status status) { return status != Status::failed; }

bool deleteEntry(DeletionFileSystem& fs, const std::string& path, bool topLevel) {
    DeletionFileSystem::Attributes attributes;
    const Status read = fs.attributes(path, attributes);
    // An entry that vanished before it was read counts as deleted. Any other failure stops the
    // whole deletion.
    if (read != Status::ok) return read == Status::notFound;

    // Only the top folder must be a real directory. Deeper links and files are handled below.
    if (topLevel && (!attributes.directory || attributes.link)) return false;
    if (!attributes.directory) {
        if (attributes.readOnly && fs.clearReadOnly(path) == Status::failed) return false;
        return goneOrOk(fs.deleteFile(path));
    }
    if (attributes.link) return goneOrOk(fs.removeDirectory(path));

    // A read-only directory may refuse the removal of its entries too.
    if (attributes.readOnly && fs.clearReadOnly(path) == Status::failed) return false;
    std::vector<std::string> names;
    const Status listed = fs.list(path, names);
    if (listed != Status::ok) return listed == Status::notFound;
    for (const auto& name : names) {
        if (!deleteEntry(fs, fs.join(path, name), false)) return false;
    }
    return goneOrOk(fs.removeDirectory(path));
}

}  // namespace

bool deleteFolderTree(DeletionFileSystem& fs, const std::string& folder) {
    if (!deleteEntry(fs, folder, true)) return false;
    DeletionFileSystem::Attributes attributes;
    return fs.attributes(folder, attributes) == Status::notFound;
}

}  // namespace kovira
